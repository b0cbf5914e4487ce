#pragma once
// A graphics window: the range fields, the mouse read-out, the "Grafik..." menu and the image the
// plot draws into. It shows a core window (TGrafikFenster) and forwards what the user does to it.

#include "common/QtZeichenflaeche.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace sim {
class TDokument;
class TGrafikFenster;
class TSchaltung;
} // namespace sim

namespace simapp {

class TBildflaeche;
class TFormulardienste;

class TGrafikFormular : public QWidget {
    Q_OBJECT
public:
    // A window of the document that `dienste` shows.
    TGrafikFormular(sim::TGrafikFenster& fenster, TFormulardienste& dienste, QWidget* eltern = nullptr);
    ~TGrafikFormular() override;

    sim::TGrafikFenster& Fenster() { return *fenster_; }
    // The core window goes away: the form lets go of it (it is freed itself soon after).
    virtual void Abkoppeln();
    TQtZeichenflaeche& Flaeche() { return flaeche_; }
    // The picture kept after every run; empty before the first run. A resize stretches it only when
    // the plot kept too many drawing steps to draw the picture anew.
    const QImage& Schnappschuss() const { return schnappschuss_; }
    void SchnappschussNehmen();
    // Records up to this many drawing steps are drawn anew at once when the picture is resized.
    static constexpr std::size_t SofortSchritte = 100'000;
    // A model is closed or replaced: the kept picture and the mouse read-out belong to the old one.
    void SchnappschussVerwerfen();
    // The picture takes the image control's size (also while the window is hidden in its tab).
    virtual void BildAnpassen();

    // "Bereich anpassen": the ranges fitted to the values of the last run and the picture drawn
    // again; false when the window has plotted nothing yet (with `melden`, the user is told).
    bool BereichAnpassen(bool melden = true);

    // Shows the core window's texts and caption again (after a model was loaded or a rename).
    virtual void Aktualisieren();
    // Saves the picture the window shows: ".jpg" as JPEG, ".svg" the drawing as vector graphics,
    // otherwise as bitmap (".png" PNG, else BMP). False when the target was refused (a folder, a
    // device, a dangling link) or writing failed; `fehler` then gets the German message.
    bool BildSpeichern(const QString& datei, QString* fehler = nullptr);
    // The picture the window shows, on the printer and on the clipboard.
    void Drucken(QPrinter& drucker);
    void Kopieren();

    QLineEdit *xMinEdit, *xMaxEdit, *yMinEdit, *yMaxEdit;
    QCheckBox* xautomatischCB;
    QLabel *XminLabel, *XmaxLabel, *MausXLabel;
    QLineEdit *MausXEdit, *MausYEdit;
    QPushButton* GrafikMenuButton;
    QPushButton* BereichAnpassenButton;
    QMenu* GrafikPopupMenu;
    QAction* HintergrundMI;               // "Hintergrund...": the window list's keeper connects it

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    bool Gekoppelt() const { return fenster_ != nullptr; }
    sim::TDokument& Dokument() const;
    sim::TSchaltung& Schaltung() const;
    TFormulardienste& Dienste() const { return dienste_; }
    // The image control and the form's column of parts (a bar-chart form moves the image onto a tab).
    QWidget* Bildflaeche() const;
    QVBoxLayout* Spalte() const { return spalte_; }

private:
    friend class TBildflaeche;
    void BildGroesseGeaendert(int breite, int hoehe);
    void NachGroesseZeichnen();
    void MausBewegt(int x, int y);
    void Speichern();
    void DruckenDialog();
    void Umbenennen();

    sim::TGrafikFenster* fenster_;
    TFormulardienste& dienste_;
    sim::TDokument& dokument_;                        // taken once: the form may outlive the services
    TQtZeichenflaeche flaeche_;
    QImage schnappschuss_;
    TBildflaeche* bild_;
    QTimer* neuZeichnen_;                 // one repaint per interval, however much was drawn
    QTimer* nachGroesse_;                 // a long record is drawn anew when resizing has stopped
    QVBoxLayout* spalte_;
};

} // namespace simapp
