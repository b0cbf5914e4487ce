#include "tables/ZipArchiv.h"

#include "base/Dateiersatz.h"
#include "base/Fehler.h"

#include <zip.h>

namespace sim {

TZipArchiv TZipArchiv::AusDatei(const std::string& datei, std::size_t grenze)
{
    auto bytes = std::make_unique<std::string>(DateiLesen(datei));
    TZipArchiv archiv = AusBytes(*bytes, grenze);
    archiv.bytes_ = std::move(bytes);
    return archiv;
}

TZipArchiv TZipArchiv::AusBytes(std::string_view bytes, std::size_t grenze)
{
    zip_error_t fehler;
    zip_error_init(&fehler);
    zip_source_t* quelle = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &fehler);
    // ZIP_CHECKCONS: the central directory must agree with the local headers.
    zip* archiv = quelle ? zip_open_from_source(quelle, ZIP_RDONLY | ZIP_CHECKCONS, &fehler) : nullptr;
    zip_error_fini(&fehler);
    if (!archiv) {
        if (quelle) zip_source_free(quelle);
        throw EFehler("keine EXCEL-Arbeitsmappe (ZIP-Container nicht lesbar)");
    }
    return TZipArchiv(archiv, grenze);
}

TZipArchiv::TZipArchiv(TZipArchiv&& anderes) noexcept
    : archiv_(anderes.archiv_), grenze_(anderes.grenze_), bytes_(std::move(anderes.bytes_))
{
    anderes.archiv_ = nullptr;
}

TZipArchiv::~TZipArchiv()
{
    if (archiv_) zip_discard(archiv_);
}

std::optional<std::string> TZipArchiv::Teil(const std::string& name) const
{
    const zip_int64_t index = zip_name_locate(archiv_, name.c_str(), 0);
    if (index < 0) return std::nullopt;
    zip_file_t* datei = zip_fopen_index(archiv_, static_cast<zip_uint64_t>(index), 0);
    if (!datei) throw EFehler("Teil " + name + " der EXCEL-Arbeitsmappe nicht lesbar");
    std::string bytes;
    char puffer[65536];
    for (;;) {
        const zip_int64_t n = zip_fread(datei, puffer, sizeof puffer);
        if (n < 0) {
            zip_fclose(datei);
            throw EFehler("Teil " + name + " der EXCEL-Arbeitsmappe nicht lesbar");
        }
        if (n == 0) break;
        if (bytes.size() + static_cast<std::size_t>(n) > grenze_) {
            zip_fclose(datei);
            const std::string groesse = grenze_ >= (1u << 20) ? std::to_string(grenze_ >> 20) + " MB" : std::to_string(grenze_) + " Bytes";
            throw EFehler("Teil " + name + " der EXCEL-Arbeitsmappe ist größer als " + groesse);
        }
        bytes.append(puffer, static_cast<std::size_t>(n));
    }
    zip_fclose(datei);
    return bytes;
}

} // namespace sim
