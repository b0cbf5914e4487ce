#pragma once
// The item model over a core string grid. The grid's fixed rows become the column headers (one
// line per fixed row) and its fixed columns the row headers, so they stay in view while the cells
// scroll; the model reads the cells on demand, so a table of a million rows costs no widgets.

#include "output/StringGridExt.h"

#include <QAbstractTableModel>
#include <QRect>
#include <QTimer>

namespace simapp {

class TGitterModell : public QAbstractTableModel, public sim::TGitterBeobachter {
    Q_OBJECT
public:
    explicit TGitterModell(sim::TStringGridExt& gitter, QObject* eltern = nullptr);
    ~TGitterModell() override;

    sim::TStringGridExt& Gitter() const { return gitter_; }
    // View coordinates <-> grid coordinates.
    int GitterSpalte(int spalte) const { return spalte + gitter_.FixedCols; }
    int GitterZeile(int zeile) const { return zeile + gitter_.FixedRows; }

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    bool setData(const QModelIndex& index, const QVariant& wert, int rolle) override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // TGitterBeobachter
    void ZelleGeaendert(int spalte, int zeile) override;
    void NeuAufgebaut() override;
    void ObersteZeileGeaendert(int zeile) override;
    void SpaltenbreitenGeaendert() override { emit Breiten(); }
    void AuswahlGeaendert() override { emit Auswahl(); }

signals:
    void Breiten();
    void Auswahl();
    void Neu();                         // counts, widths or the selection may have changed
    void ObersteZeile(int zeile);       // grid row to scroll to the top

public:
    // Tells the views of the cells changed since the last notice (the timer does this).
    void ZellenMelden();

private:
    sim::TStringGridExt& gitter_;
    QRect geaendert_;                   // changed cells, view coordinates (x column, y row)
    QTimer melden_;
};

} // namespace simapp
