#include "common/QtZahlenfeld.h"


#include <QLineEdit>

namespace simapp {

TQtZahlenfeld::TQtZahlenfeld(QLineEdit* edit) : edit_(edit) {}

std::string TQtZahlenfeld::Name() const { return edit_ ? edit_->objectName().toStdString() : std::string(); }

std::string TQtZahlenfeld::Text() const { return edit_ ? edit_->text().toStdString() : std::string(); }

std::string TQtZahlenfeld::FensterTitel() const
{
    if (!edit_) return {};
    // The field's form: its window, or a form embedded in another window (the built-in graphics
    // windows sit inside tabs of the main window but keep their own caption).
    QWidget* formular = edit_->parentWidget();
    while (formular && !formular->isWindow() && !formular->property(FormularEigenschaft).toBool())
        formular = formular->parentWidget();
    if (!formular || formular->property(HauptfensterEigenschaft).toBool()) return {};
    return formular->windowTitle().toStdString();
}

void TQtZahlenfeld::FokusSetzen()
{
    // A hidden or disabled edit cannot take the focus; asking would move it somewhere unexpected.
    if (edit_ && edit_->isEnabled() && edit_->isVisible()) edit_->setFocus(Qt::OtherFocusReason);
}

long double LiesZahl(QLineEdit* edit)
{
    TQtZahlenfeld feld(edit);
    return sim::LiesZahl(feld);
}

} // namespace simapp
