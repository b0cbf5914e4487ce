#include "dialogs/HilfeFormular.h"

#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace simapp {

namespace {

QToolButton* Knopf(QToolBar* leiste, const QString& text, const char* name)
{
    auto* knopf = new QToolButton(leiste);
    knopf->setText(text);
    knopf->setObjectName(name);
    leiste->addWidget(knopf);
    return knopf;
}

} // namespace

THilfeFormular::THilfeFormular(sim::THilfe hilfe, QWidget* eltern) : QWidget(eltern, Qt::Window), hilfe_(std::move(hilfe))
{
    setObjectName("HilfeFormular");
    setWindowTitle(QStringLiteral("Hilfe"));
    resize(720, 640);

    auto* leiste = new QToolBar(this);
    ZurueckTB = Knopf(leiste, QStringLiteral("Zurück"), "ZurueckTB");
    VorTB = Knopf(leiste, QStringLiteral("Vor"), "VorTB");
    InhaltTB = Knopf(leiste, QStringLiteral("Inhalt"), "InhaltTB");
    Browser = new QTextBrowser(this);
    Browser->setObjectName("Browser");
    // The pages link each other; a link to the web would go to the desktop's browser.
    Browser->setOpenExternalLinks(true);
    Browser->document()->setDocumentMargin(12);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    spalte->addWidget(leiste);
    spalte->addWidget(Browser, 1);

    ZurueckTB->setEnabled(false);
    VorTB->setEnabled(false);
    connect(ZurueckTB, &QToolButton::clicked, Browser, &QTextBrowser::backward);
    connect(VorTB, &QToolButton::clicked, Browser, &QTextBrowser::forward);
    connect(InhaltTB, &QToolButton::clicked, this, &THilfeFormular::InhaltZeigen);
    connect(Browser, &QTextBrowser::backwardAvailable, ZurueckTB, &QToolButton::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, VorTB, &QToolButton::setEnabled);
    connect(Browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString titel = Browser->documentTitle();
        setWindowTitle(titel.isEmpty() ? QStringLiteral("Hilfe") : titel);
    });
}

void THilfeFormular::InhaltZeigen() { Zeigen(hilfe_.Inhalt()); }

void THilfeFormular::KontextZeigen(int kontext) { Zeigen(hilfe_.Seite(kontext)); }

QUrl THilfeFormular::Seite() const { return Browser->source(); }

void THilfeFormular::Zeigen(const std::string& seite)
{
    Browser->setSource(QUrl::fromLocalFile(QString::fromStdString(seite)));
    show();
    raise();
    activateWindow();
}

} // namespace simapp
