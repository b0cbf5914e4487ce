#pragma once
// A widget that shows a drawing surface's picture on white. What a resize does is the window's:
// it makes the surface anew at the widget's size and draws into it.

#include <QWidget>

#include <functional>

namespace simapp {

class TQtZeichenflaeche;

class TZeichenflaechenBild : public QWidget {
public:
    TZeichenflaechenBild(TQtZeichenflaeche& flaeche, std::function<void(int breite, int hoehe)> beiGroesse, QWidget* eltern);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    TQtZeichenflaeche& flaeche_;
    std::function<void(int, int)> beiGroesse_;
};

} // namespace simapp
