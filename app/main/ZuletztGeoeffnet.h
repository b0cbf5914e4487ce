#pragma once
// The short list of recently opened models in the menu "Simulation", newest first, kept between
// sessions in the program's settings.

#include <QStringList>

namespace simapp {

class TZuletztGeoeffnet {
public:
    static constexpr int Hoechstzahl = 5;

    // Reads the list the last session left.
    TZuletztGeoeffnet();

    const QStringList& Dateien() const { return dateien_; }
    // Puts the model first (once, by its absolute path) and stores the list.
    void Hinzufuegen(const QString& datei);
    void Entfernen(const QString& datei);

private:
    void Speichern() const;
    QStringList dateien_;
};

} // namespace simapp
