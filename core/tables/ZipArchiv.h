#pragma once
// Reading the parts of a zip container (the package of an .xlsx workbook) through libzip. A part
// is read in pieces and refused beyond a bound, whatever its header claims: a small hostile file
// (a zip bomb) cannot unpack into the memory of a huge one.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct zip;

namespace sim {

class TZipArchiv {
public:
    // Raises EFehler when the file (or the bytes, which must stay alive) is no zip container. A file
    // is read whole first, and only a regular file of bounded size (a FIFO would block for ever).
    static TZipArchiv AusDatei(const std::string& datei, std::size_t grenze = StandardGrenze);
    static TZipArchiv AusBytes(std::string_view bytes, std::size_t grenze = StandardGrenze);
    ~TZipArchiv();
    TZipArchiv(TZipArchiv&& anderes) noexcept;
    TZipArchiv(const TZipArchiv&) = delete;
    TZipArchiv& operator=(const TZipArchiv&) = delete;
    TZipArchiv& operator=(TZipArchiv&&) = delete;

    // The bytes of the named part; none when the container has no such part. Raises EFehler when
    // it cannot be unpacked or is larger than the bound.
    std::optional<std::string> Teil(const std::string& name) const;

    static constexpr std::size_t StandardGrenze = 128u << 20;   // per part

private:
    TZipArchiv(zip* archiv, std::size_t grenze) : archiv_(archiv), grenze_(grenze) {}
    zip* archiv_;
    std::size_t grenze_;
    std::unique_ptr<std::string> bytes_; // a file's bytes, which the archive reads in place
};

} // namespace sim
