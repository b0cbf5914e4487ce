#pragma once
// The dialogs of the direction field ("Richtungsfeld") and the vector field ("VektorfeldFormular"):
// formulas, grid spacing, colour, target window and "vor jedem Start zeichnen". "OK" checks every
// field first and then sets the document's field as one edit; until a field was confirmed once
// (or read from a model), every showing starts from the defaults.

#include "model/Element.h"
#include "output/Felder.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace sim {
class TDokument;
}

namespace simapp {

class TFeldFormular : public QWidget {
    Q_OBJECT
public:
    void Zeigen();
    // "OK": false (after a message) when a field is refused; nothing is taken then.
    virtual bool OKButtonClick() = 0;
    // "Defaultwerte setzen".
    void DefaultButtonClick();

    QCheckBox* AktivCB;
    QComboBox* ColorBox1;
    QLineEdit* DeltaYEdit;
    QPushButton *OKButton, *AbbrechenButton, *DefaultButton;

protected:
    TFeldFormular(sim::TDokument& dokument, const char* name, const char* titel, QWidget* eltern);
    void showEvent(QShowEvent* ereignis) override;
    virtual void SetzeDefaultWerte() = 0;
    virtual void GetWerte() = 0;
    virtual bool Definiert() const = 0;
    // The field's settings of the document into the form's copy.
    virtual void AusDokument() = 0;
    // The captions of the windows of that kind in list order, the chosen text kept.
    void GrafikListeFuellen(QComboBox* liste, int art);
    sim::TFarbe Farbe() const;
    void FarbeSetzen(sim::TFarbe farbe);
    // The spacings checked against the ranges of the chosen window; EFehler when refused.
    void AbstaendePruefen(long double abstand1, long double abstand2, const std::string& grafik) const;

    sim::TDokument& dokument_;
    QWidget* felder_;              // the form's grid of fields, filled by each kind
};

class TRichtungsfeldFormular : public TFeldFormular {
    Q_OBJECT
public:
    explicit TRichtungsfeldFormular(sim::TDokument& dokument, QWidget* eltern = nullptr);
    bool OKButtonClick() override;

    QLineEdit *TermEdit, *DeltaTEdit, *LEdit;
    QComboBox* ZeitGrafikCB;

protected:
    void SetzeDefaultWerte() override;
    void GetWerte() override;
    bool Definiert() const override;
    void AusDokument() override;

private:
    sim::TRichtungsfeld feld_;
};

class TVektorfeldFormular : public TFeldFormular {
    Q_OBJECT
public:
    explicit TVektorfeldFormular(sim::TDokument& dokument, QWidget* eltern = nullptr);
    bool OKButtonClick() override;

    QLineEdit *TermEdit1, *TermEdit2, *DeltaXEdit;
    QComboBox* xyGrafikCB;

protected:
    void SetzeDefaultWerte() override;
    void GetWerte() override;
    bool Definiert() const override;
    void AusDokument() override;

private:
    sim::TVektorfeld feld_;
};

} // namespace simapp
