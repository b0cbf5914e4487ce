#pragma once
// The help window: shows the program's help pages (HTML in the help folder) by help context
// number, with "Zurück", "Vor" and "Inhalt". The pages link each other relatively, so the
// browser follows their links by itself.

#include "persistence/Hilfe.h"

#include <QWidget>

class QTextBrowser;
class QToolButton;
class QUrl;

namespace simapp {

class THilfeFormular : public QWidget {
    Q_OBJECT
public:
    // A window of its own over the pages of `hilfe`, owned by `eltern`.
    THilfeFormular(sim::THilfe hilfe, QWidget* eltern = nullptr);

    // Shows the contents page, or the page of a block's help context, and brings the window up.
    void InhaltZeigen();
    void KontextZeigen(int kontext);
    // The page shown.
    QUrl Seite() const;

    QToolButton* ZurueckTB;
    QToolButton* VorTB;
    QToolButton* InhaltTB;
    QTextBrowser* Browser;

private:
    void Zeigen(const std::string& seite);

    sim::THilfe hilfe_;
};

} // namespace simapp
