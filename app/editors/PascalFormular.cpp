#include "editors/PascalFormular.h"

#include "model/Dokument.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QPushButton>

namespace simapp {

namespace {

// The client area the controls are placed in; the memo follows all four edges, the buttons the
// right and bottom ones.
constexpr int GrundBreite = 711, GrundHoehe = 472;

} // namespace

TPascalFormular::TPascalFormular(sim::TDokument& dokument, QWidget* eltern) : QWidget(eltern, Qt::Window), dokument_(dokument)
{
    setObjectName("PascalFormular");
    setWindowTitle("PascalFormular");
    move(249, 49);
    resize(GrundBreite, GrundHoehe);

    QuelltextMemo = new QPlainTextEdit(this);
    QuelltextMemo->setObjectName("QuelltextMemo");
    QFont schrift("Courier New");
    schrift.setStyleHint(QFont::Monospace);
    QuelltextMemo->setFont(schrift);
    QuelltextMemo->setLineWrapMode(QPlainTextEdit::NoWrap);

    UebernehmenButton = new QPushButton("Quelltext übernehmen", this);
    UebernehmenButton->setObjectName("UebernehmenButton");
    AbbrechenButton = new QPushButton("Abbrechen", this);
    AbbrechenButton->setObjectName("AbbrechenButton");
    connect(UebernehmenButton, &QPushButton::clicked, this, &TPascalFormular::UebernehmenButtonClick);
    connect(AbbrechenButton, &QPushButton::clicked, this, &TPascalFormular::AbbrechenButtonClick);

    sim::PascalBearbeitung(dokument_.Schaltung()).Fenster = this;
}

TPascalFormular::~TPascalFormular()
{
    sim::TPascalBearbeitung& bearbeitung = sim::PascalBearbeitung(dokument_.Schaltung());
    if (bearbeitung.Fenster == this) bearbeitung.Fenster = nullptr;
}

void TPascalFormular::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    const int dx = width() - GrundBreite, dy = height() - GrundHoehe;
    QuelltextMemo->setGeometry(0, 0, 711 + dx, 434 + dy);
    UebernehmenButton->setGeometry(456 + dx, 440 + dy, 137, 25);
    AbbrechenButton->setGeometry(608 + dx, 440 + dy, 75, 25);
}

void TPascalFormular::QuelltextSetzen(const std::string& text)
{
    // The block's text keeps CR LF line ends (as the model file has them); the editor wants LF.
    QuelltextMemo->setPlainText(QString::fromStdString(text).replace("\r\n", "\n"));
}

void TPascalFormular::Zeigen()
{
    show();
    raise();
    activateWindow();
}

void TPascalFormular::UebernehmenButtonClick()
{
    // The memo's lines end in CR LF, as the block's text does after loading a model file.
    QString text = QuelltextMemo->toPlainText();
    text.replace("\n", "\r\n");
    sim::QuelltextUebernehmen(dokument_, text.toStdString());
    close();
}

void TPascalFormular::AbbrechenButtonClick() { close(); }

} // namespace simapp
