#include "measurement/Portliste.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

namespace sim {

namespace fs = std::filesystem;

namespace {

// "ttyS10" after "ttyS2": runs of digits compare by value.
bool NatuerlichVor(const std::string& a, const std::string& b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
            std::size_t ie = i, je = j;
            while (ie < a.size() && std::isdigit(static_cast<unsigned char>(a[ie]))) ++ie;
            while (je < b.size() && std::isdigit(static_cast<unsigned char>(b[je]))) ++je;
            const std::string x = a.substr(i, ie - i), y = b.substr(j, je - j);
            const std::size_t nx = x.find_first_not_of('0'), ny = y.find_first_not_of('0');
            const std::string xs = nx == std::string::npos ? "" : x.substr(nx);
            const std::string ys = ny == std::string::npos ? "" : y.substr(ny);
            if (xs.size() != ys.size()) return xs.size() < ys.size();
            if (xs != ys) return xs < ys;
            i = ie;
            j = je;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    return a.size() - i < b.size() - j;
}

bool IstSeriellerPort(const fs::path& klasse)
{
    std::error_code fehler;
    if (!fs::exists(klasse / "device", fehler)) return false;
    std::ifstream typ(klasse / "type");
    int wert = -1;
    if (typ >> wert) return wert != 0;
    return true;
}

std::vector<std::string> Namen(const std::string& ordner)
{
    std::vector<std::string> namen;
    std::error_code fehler;
    for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler))
        namen.push_back(it->path().filename().string());
    return namen;
}

std::map<std::string, std::string>& Zuordnungen()
{
    static std::map<std::string, std::string> zuordnungen;
    return zuordnungen;
}

} // namespace

std::vector<std::string> PortListe(const TPortQuellen& quellen)
{
    std::vector<std::string> liste;
    std::vector<std::string> ttys = Namen(quellen.Klassen);
    std::sort(ttys.begin(), ttys.end(), NatuerlichVor);
    for (const std::string& tty : ttys) {
        std::error_code fehler;
        const fs::path knoten = fs::path(quellen.Geraete) / tty;
        if (IstSeriellerPort(fs::path(quellen.Klassen) / tty) && fs::exists(knoten, fehler))
            liste.push_back(knoten.string());
    }
    std::vector<std::string> ids = Namen(quellen.NachId);
    std::sort(ids.begin(), ids.end());
    for (const std::string& id : ids) liste.push_back((fs::path(quellen.NachId) / id).string());
    return liste;
}

int ComNummer(const std::string& name)
{
    auto gross = [&](std::size_t i) { return std::toupper(static_cast<unsigned char>(name[i])); };
    if (name.size() == 4 && gross(0) == 'C' && gross(1) == 'O' && gross(2) == 'M' && name[3] >= '1' && name[3] <= '9')
        return name[3] - '0';
    return 0;
}

std::string PortSchluessel(const std::string& name)
{
    auto istCom = [&] {
        if (name.size() < 4) return false;
        for (std::size_t i = 0; i < 3; ++i)
            if (std::toupper(static_cast<unsigned char>(name[i])) != "COM"[i]) return false;
        return std::all_of(name.begin() + 3, name.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return istCom() ? "COM" + name.substr(3) : name;
}

std::string PortPfad(const std::string& name, const std::vector<std::string>& liste)
{
    const std::size_t n = static_cast<std::size_t>(ComNummer(name));
    return n > 0 && n <= liste.size() ? liste[n - 1] : name;
}

TPortZuordnung::TPortZuordnung(const std::string& comName, const std::string& pfad) : schluessel_(PortSchluessel(comName))
{
    auto& zuordnungen = Zuordnungen();
    if (auto it = zuordnungen.find(schluessel_); it != zuordnungen.end()) vorher_ = it->second;
    zuordnungen[schluessel_] = pfad;
}

TPortZuordnung::~TPortZuordnung()
{
    if (vorher_.empty()) Zuordnungen().erase(schluessel_);
    else Zuordnungen()[schluessel_] = vorher_;
}

std::string GeraetePfad(const std::string& name)
{
    const auto& zuordnungen = Zuordnungen();
    if (auto it = zuordnungen.find(PortSchluessel(name)); it != zuordnungen.end()) return it->second;
    return ComNummer(name) > 0 ? PortPfad(name, PortListe()) : name;
}

} // namespace sim
