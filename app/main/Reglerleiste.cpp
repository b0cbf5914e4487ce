#include "main/Reglerleiste.h"

#include "blocks/Schieberegler.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>

namespace simapp {

namespace {

// The groove takes the upper part; the labels stand 18 pixels below the top.
constexpr int LabelOben = 18;

QLabel* Label(const char* name, QWidget* eltern)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(name);
    QFont schrift = label->font();
    schrift.setPixelSize(10);
    label->setFont(schrift);
    return label;
}

// Where typed letters are text, not slider keys.
bool NimmtText(QWidget* fokus)
{
    if (!fokus) return false;
    if (qobject_cast<QLineEdit*>(fokus) || qobject_cast<QTextEdit*>(fokus) || qobject_cast<QPlainTextEdit*>(fokus) ||
        qobject_cast<QAbstractSpinBox*>(fokus) || qobject_cast<QAbstractItemView*>(fokus))
        return true;
    const auto* liste = qobject_cast<QComboBox*>(fokus);
    return liste && liste->isEditable();
}

} // namespace

// ---- TLabeledTrackBar ----

TLabeledTrackBar::TLabeledTrackBar(sim::TSchiebeRegler& regler, QWidget* eltern) : QWidget(eltern), regler_(regler)
{
    setObjectName(QString::fromStdString("TrackBar" + regler.TypLabel.Bezeichner));
    setAutoFillBackground(true); // over the tab row it stands on
    Leiste = new QSlider(Qt::Horizontal, this);
    Leiste->setObjectName("Leiste");
    Leiste->setTickPosition(QSlider::NoTicks);
    vminLabel = Label("vminLabel", this);
    vmaxLabel = Label("vmaxLabel", this);
    vLabel = Label("vLabel", this);
    connect(Leiste, &QSlider::valueChanged, this, [this](int position) {
        if (!anwenden_ && Bewegt) Bewegt(position);
    });
    resize(sim::TSchiebeRegler::TrackBarBreite, sim::TSchiebeRegler::TrackBarHoehe);
    Anwenden();
}

void TLabeledTrackBar::Anwenden()
{
    anwenden_ = true;
    Leiste->setRange(0, regler_.Maximum());
    Leiste->setSingleStep(1);
    Leiste->setPageStep(regler_.Seite());
    Leiste->setValue(regler_.Position());
    anwenden_ = false;
    Beschriften();
}

void TLabeledTrackBar::Beschriften()
{
    const auto setzen = [](QLabel* label, const std::string& text) {
        const QString neu = QString::fromStdString(text);
        if (label->text() != neu) label->setText(neu);
        label->adjustSize();
    };
    setzen(vminLabel, regler_.vminText);
    setzen(vmaxLabel, regler_.vmaxText);
    setzen(vLabel, regler_.vLabel);
    vminLabel->move(5, LabelOben);
    vmaxLabel->move(width() - std::max(20, vmaxLabel->width() + 2), LabelOben);
    vLabel->move(width() / 2 - 30, LabelOben);
}

void TLabeledTrackBar::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    Leiste->setGeometry(0, 0, width(), LabelOben);
    Beschriften();
}

void TLabeledTrackBar::contextMenuEvent(QContextMenuEvent* ereignis)
{
    if (Menue) Menue(ereignis->globalPos());
    ereignis->accept();
}

// ---- TReglerleiste ----

TReglerleiste::TReglerleiste(sim::TDokument& dokument, QTabWidget* tabs, QWidget* textSeite, QWidget* eltern)
    : QObject(eltern), dokument_(dokument), tabs_(tabs), textSeite_(textSeite), eltern_(eltern)
{
    dokument_.Schaltung().Beobachten(this);
    dokument_.Beobachten(this);
    tabs_->installEventFilter(this);
    for (const auto& block : dokument_.Schaltung().Elemente()) ElementHinzugefuegt(*block);
}

TReglerleiste::~TReglerleiste()
{
    dokument_.NichtMehrBeobachten(this);
    dokument_.Schaltung().NichtMehrBeobachten(this);
}

TLabeledTrackBar* TReglerleiste::TrackBar(const sim::TSchiebeRegler* regler) const
{
    const auto pos = leisten_.find(regler);
    return pos == leisten_.end() ? nullptr : pos->second;
}

void TReglerleiste::ElementHinzugefuegt(sim::TBauElement& block)
{
    auto* regler = dynamic_cast<sim::TSchiebeRegler*>(&block);
    if (!regler || TrackBar(regler)) return;
    auto* leiste = new TLabeledTrackBar(*regler, eltern_);
    leiste->Bewegt = [this, regler](int position) { Stellen(*regler, position); };
    leiste->Menue = [this, regler](QPoint ort) {
        if (Blockmenue) Blockmenue(*regler, ort);
    };
    leisten_[regler] = leiste;
    leiste->show();
    Anordnen();
}

void TReglerleiste::ElementWirdEntfernt(sim::TBauElement& block)
{
    const auto pos = leisten_.find(dynamic_cast<const sim::TSchiebeRegler*>(&block));
    if (pos == leisten_.end()) return;
    // Later: the track bar may be inside its own event (its menu's "löschen").
    pos->second->hide();
    pos->second->deleteLater();
    leisten_.erase(pos);
    // It is still in the circuit: the others close up its place.
    Anordnen(static_cast<const sim::TSchiebeRegler*>(&block));
}

void TReglerleiste::AllesGeloescht()
{
    for (auto& [regler, leiste] : leisten_) {
        leiste->hide();
        leiste->deleteLater();
    }
    leisten_.clear();
}

void TReglerleiste::DokumentGeaendert()
{
    Abgleichen();
    Anordnen();
}

void TReglerleiste::Abgleichen()
{
    for (auto& [regler, leiste] : leisten_) leiste->Anwenden();
}

void TReglerleiste::Anordnen(const sim::TSchiebeRegler* ohne)
{
    sim::TReglerverwaltung& verwaltung = sim::Reglerverwaltung(dokument_.Schaltung());
    verwaltung.Start = QFontMetrics(tabs_->font()).horizontalAdvance(tabs_->tabText(tabs_->indexOf(textSeite_))) + 500;
    verwaltung.Anordnen(ohne);
    const int oben = tabs_->geometry().top() - 13;
    for (auto& [regler, leiste] : leisten_) {
        leiste->setGeometry(regler->TrackBarLinks, oben, sim::TSchiebeRegler::TrackBarBreite, sim::TSchiebeRegler::TrackBarHoehe);
        leiste->raise();
    }
}

bool TReglerleiste::eventFilter(QObject* ziel, QEvent* ereignis)
{
    if (ziel == tabs_ && (ereignis->type() == QEvent::Move || ereignis->type() == QEvent::Resize)) Anordnen();
    return QObject::eventFilter(ziel, ereignis);
}

void TReglerleiste::Stellen(sim::TSchiebeRegler& regler, int position)
{
    sim::ReglerStellen(dokument_, regler, position);
    // During a run no edit tells the views: this track bar follows at once.
    if (TLabeledTrackBar* leiste = TrackBar(&regler)) leiste->Anwenden();
}

bool TReglerleiste::Taste(const QKeyEvent& taste, QWidget* fokus)
{
    if (taste.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString text = taste.text();
    if (text.size() != 1 || NimmtText(fokus)) return false;
    const char zeichen = text[0].toLatin1();
    if (!sim::ReglerTaste(dokument_, zeichen)) return false;
    Abgleichen();
    return true;
}

} // namespace simapp
