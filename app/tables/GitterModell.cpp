#include "tables/GitterModell.h"

#include <QStringList>

namespace simapp {

TGitterModell::TGitterModell(sim::TStringGridExt& gitter, QObject* eltern) : QAbstractTableModel(eltern), gitter_(gitter)
{
    melden_.setSingleShot(true);
    melden_.setInterval(40);
    connect(&melden_, &QTimer::timeout, this, &TGitterModell::ZellenMelden);
    gitter_.Beobachten(this);
}

TGitterModell::~TGitterModell()
{
    if (gitter_.Beobachter() == this) gitter_.Beobachten(nullptr);
}

int TGitterModell::rowCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : std::max(gitter_.RowCount() - gitter_.FixedRows, 0);
}

int TGitterModell::columnCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : std::max(gitter_.ColCount() - gitter_.FixedCols, 0);
}

QVariant TGitterModell::data(const QModelIndex& index, int rolle) const
{
    if (!index.isValid()) return {};
    const int c = GitterSpalte(index.column()), r = GitterZeile(index.row());
    if (rolle == Qt::DisplayRole) return QString::fromStdString(gitter_.Anzeigetext(c, r));
    if (rolle == Qt::EditRole) return QString::fromStdString(gitter_.Cells(c, r));
    return {};
}

bool TGitterModell::setData(const QModelIndex& index, const QVariant& wert, int rolle)
{
    if (!index.isValid() || rolle != Qt::EditRole) return false;
    const std::string text = wert.toString().toStdString();
    const int c = GitterSpalte(index.column()), r = GitterZeile(index.row());
    if (gitter_.Cells(c, r) != text) gitter_.Geaendert = true;
    gitter_.SetCells(c, r, text);
    return true;
}

QVariant TGitterModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (rolle != Qt::DisplayRole) return {};
    QStringList teile;
    if (richtung == Qt::Horizontal) {
        for (int f = 0; f < gitter_.FixedRows; ++f) teile << QString::fromStdString(gitter_.Anzeigetext(GitterSpalte(abschnitt), f));
        return teile.join('\n');
    }
    for (int f = 0; f < gitter_.FixedCols; ++f) teile << QString::fromStdString(gitter_.Anzeigetext(f, GitterZeile(abschnitt)));
    return teile.join(' ');
}

Qt::ItemFlags TGitterModell::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

void TGitterModell::ZelleGeaendert(int spalte, int zeile)
{
    const int c = spalte - gitter_.FixedCols, r = zeile - gitter_.FixedRows;
    if (c >= 0 && r >= 0) {
        // A run writes cells at every tabulated step; the views hear of them in one notice per
        // pause of the timer, so a long run does not repaint the table a thousand times a second.
        geaendert_ = geaendert_.isValid() ? geaendert_.united(QRect(c, r, 1, 1)) : QRect(c, r, 1, 1);
        if (!melden_.isActive()) melden_.start();
    } else if (r < 0 && c >= 0) {
        emit headerDataChanged(Qt::Horizontal, c, c);
    } else if (c < 0 && r >= 0) {
        emit headerDataChanged(Qt::Vertical, r, r);
    }
}

void TGitterModell::ZellenMelden()
{
    if (!geaendert_.isValid()) return;
    const QRect r = geaendert_;
    geaendert_ = QRect();
    const int zeilen = rowCount(), spalten = columnCount();
    if (r.top() >= zeilen || r.left() >= spalten) return;
    emit dataChanged(index(r.top(), r.left()), index(std::min(r.bottom(), zeilen - 1), std::min(r.right(), spalten - 1)),
                     {Qt::DisplayRole, Qt::EditRole});
}

void TGitterModell::NeuAufgebaut()
{
    geaendert_ = QRect();
    melden_.stop();
    // The grid has already changed: a reset makes every view read it afresh.
    beginResetModel();
    endResetModel();
    emit Neu();
}

void TGitterModell::ObersteZeileGeaendert(int zeile) { emit ObersteZeile(zeile); }

} // namespace simapp
