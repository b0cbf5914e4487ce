#include "output/Bilddatei.h"

#include "base/Dateiersatz.h"
#include "base/Fehler.h"

#include <bit>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <vector>

#include <jpeglib.h>

namespace sim {

namespace {

[[noreturn]] void Beschaedigt(const std::string& name, const std::string& grund)
{
    throw EFehler("Das Bild " + name + " ist nicht lesbar: " + grund);
}

void GroessePruefen(long long breite, long long hoehe, const std::string& name, std::size_t maxPunkte)
{
    if (breite <= 0 || hoehe <= 0) Beschaedigt(name, "es hat keine Bildpunkte");
    if (static_cast<unsigned long long>(breite) * static_cast<unsigned long long>(hoehe) > maxPunkte)
        throw EFehler("Das Bild " + name + " ist zu groß (" + std::to_string(breite) + " × " + std::to_string(hoehe) + " Bildpunkte).");
}

// ---- Windows bitmaps ----

class TBytes {
public:
    explicit TBytes(std::string_view bytes) : b_(bytes) {}
    std::size_t Groesse() const { return b_.size(); }
    bool Hat(std::size_t stelle, std::size_t laenge) const { return stelle <= b_.size() && laenge <= b_.size() - stelle; }
    std::uint8_t U8(std::size_t i) const { return static_cast<std::uint8_t>(b_[i]); }
    std::uint16_t U16(std::size_t i) const { return static_cast<std::uint16_t>(U8(i) | U8(i + 1) << 8); }
    std::uint32_t U32(std::size_t i) const
    {
        return static_cast<std::uint32_t>(U8(i)) | static_cast<std::uint32_t>(U8(i + 1)) << 8 | static_cast<std::uint32_t>(U8(i + 2)) << 16 |
               static_cast<std::uint32_t>(U8(i + 3)) << 24;
    }
    std::int32_t I32(std::size_t i) const { return static_cast<std::int32_t>(U32(i)); }

private:
    std::string_view b_;
};

// One colour channel of a bit-field pixel, scaled to 0..255.
struct TKanal {
    std::uint32_t maske = 0;
    int schiebung = 0;
    std::uint64_t hoechster = 0;

    explicit TKanal(std::uint32_t m) : maske(m)
    {
        if (!m) return;
        schiebung = std::countr_zero(m);
        // A mask with holes counts by its lowest run of bits.
        const int bits = std::countr_one(m >> schiebung);
        hoechster = (std::uint64_t{1} << bits) - 1;
    }
    unsigned Wert(std::uint32_t punkt) const
    {
        if (!hoechster) return 0;
        const std::uint64_t v = ((punkt & maske) >> schiebung) & hoechster;
        return static_cast<unsigned>((v * 255 + hoechster / 2) / hoechster);
    }
};

TBild BitmapLesen(std::string_view bytes, const std::string& name, std::size_t maxPunkte)
{
    const TBytes b(bytes);
    if (!b.Hat(0, 18)) Beschaedigt(name, "der Dateikopf fehlt");
    const std::uint32_t datenAnfang = b.U32(10);
    const std::uint32_t kopf = b.U32(14);
    long long breite = 0, hoehe = 0;
    int bits = 0;
    std::uint32_t kompression = 0, farbenBenutzt = 0;
    std::uint32_t masken[3] = {0, 0, 0};
    std::size_t palette = 14 + static_cast<std::size_t>(kopf);
    std::size_t eintrag = 4;
    bool vonOben = false;
    if (kopf == 12) {
        if (!b.Hat(14, 12)) Beschaedigt(name, "der Bildkopf fehlt");
        breite = b.U16(18), hoehe = b.U16(20), bits = b.U16(24);
        eintrag = 3;
    } else if (kopf >= 40 && kopf <= 4096) {
        if (!b.Hat(14, kopf)) Beschaedigt(name, "der Bildkopf fehlt");
        breite = b.I32(18);
        hoehe = b.I32(22);
        bits = b.U16(28);
        kompression = b.U32(30);
        farbenBenutzt = b.U32(46);
        if (hoehe < 0) vonOben = true, hoehe = -hoehe;
        if (kompression == 3 || kompression == 6) {
            // Bit fields: inside a larger header, or right after the plain one.
            const std::size_t stelle = 54;
            if (!b.Hat(stelle, 12)) Beschaedigt(name, "die Farbmasken fehlen");
            for (int i = 0; i < 3; ++i) masken[i] = b.U32(stelle + 4 * static_cast<std::size_t>(i));
            if (kopf == 40) palette += kompression == 6 ? 16 : 12;
        } else if (kompression == 1 || kompression == 2) {
            throw EFehler("Das Bild " + name + " ist eine lauflängenkodierte Bitmap; nur unkomprimierte Bitmaps werden gelesen.");
        } else if (kompression != 0) {
            throw EFehler("Das Bild " + name + " ist eine Bitmap in einer Kompression, die nicht gelesen wird.");
        }
    } else {
        Beschaedigt(name, "unbekannter Bildkopf");
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        Beschaedigt(name, std::to_string(bits) + " Bit je Bildpunkt");
    GroessePruefen(breite, hoehe, name, maxPunkte);
    // The pixels must be in the file before any room is made for them.
    const std::size_t zeilenBytes = (static_cast<std::size_t>(breite) * static_cast<std::size_t>(bits) + 31) / 32 * 4;
    if (!b.Hat(datenAnfang, zeilenBytes * static_cast<std::size_t>(hoehe))) Beschaedigt(name, "die Bildpunkte fehlen");

    TBild bild(static_cast<int>(breite), static_cast<int>(hoehe), 0);
    bild.BitProPixel = bits;
    std::vector<TFarbe> farben;
    if (bits <= 8) {
        std::size_t anzahl = std::size_t{1} << bits;
        if (farbenBenutzt > 0 && farbenBenutzt < anzahl) anzahl = farbenBenutzt;
        for (std::size_t i = 0; i < anzahl && b.Hat(palette + i * eintrag, eintrag); ++i) {
            const std::size_t p = palette + i * eintrag;
            farben.push_back(Farbwert(b.U8(p + 2), b.U8(p + 1), b.U8(p)));
        }
        // Indices beyond the palette show black.
        farben.resize(std::size_t{1} << bits, 0);
    }
    if (bits == 16 && kompression == 0) masken[0] = 0x7C00, masken[1] = 0x03E0, masken[2] = 0x001F;
    if (bits == 32 && kompression == 0) masken[0] = 0xFF0000, masken[1] = 0xFF00, masken[2] = 0xFF;
    if (bits == 16) bild.BitProPixel = masken[1] == 0x03E0 ? 15 : masken[1] == 0x07E0 ? 16 : 0;
    const TKanal rot(masken[0]), gruen(masken[1]), blau(masken[2]);

    for (int zeile = 0; zeile < bild.Hoehe; ++zeile) {
        const std::size_t anfang = datenAnfang + zeilenBytes * static_cast<std::size_t>(vonOben ? zeile : bild.Hoehe - 1 - zeile);
        TFarbe* ziel = bild.Zeile(zeile);
        for (int x = 0; x < bild.Breite; ++x) {
            const std::size_t sx = static_cast<std::size_t>(x);
            switch (bits) {
            case 1: ziel[x] = farben[(b.U8(anfang + sx / 8) >> (7 - sx % 8)) & 1]; break;
            case 4: ziel[x] = farben[(b.U8(anfang + sx / 2) >> (sx % 2 ? 0 : 4)) & 0xF]; break;
            case 8: ziel[x] = farben[b.U8(anfang + sx)]; break;
            case 24: {
                const std::size_t p = anfang + 3 * sx;
                ziel[x] = Farbwert(b.U8(p + 2), b.U8(p + 1), b.U8(p));
                break;
            }
            default: {
                const std::uint32_t punkt = bits == 16 ? b.U16(anfang + 2 * sx) : b.U32(anfang + 4 * sx);
                ziel[x] = Farbwert(rot.Wert(punkt), gruen.Wert(punkt), blau.Wert(punkt));
            }
            }
        }
    }
    return bild;
}

// ---- JPEG ----

struct TJpegFehler {
    jpeg_error_mgr verwalter;
    std::jmp_buf sprung;
    char text[JMSG_LENGTH_MAX] = {};
};

// A progressive JPEG may hold any number of scans, each a pass over the whole picture: a small
// file could keep the decoder busy for minutes. Real pictures have a dozen.
constexpr int MaxScans = 200;

void JpegAbbruch(j_common_ptr info)
{
    auto* fehler = reinterpret_cast<TJpegFehler*>(info->err);
    (*info->err->format_message)(info, fehler->text);
    std::longjmp(fehler->sprung, 1);
}

// Warnings (a truncated file, say) leave the picture as far as it was read.
void JpegStill(j_common_ptr) {}

void JpegFortschritt(j_common_ptr info)
{
    if (!info->is_decompressor || reinterpret_cast<j_decompress_ptr>(info)->input_scan_number <= MaxScans) return;
    auto* fehler = reinterpret_cast<TJpegFehler*>(info->err);
    std::snprintf(fehler->text, sizeof fehler->text, "mehr als %d Scans", MaxScans);
    std::longjmp(fehler->sprung, 1);
}

// What the decoder fills; outside the frame of setjmp, so that nothing of it is left undefined
// by a jump back.
struct TJpegZiel {
    TBild bild;
    std::vector<JSAMPLE> zeile;
    long long breite = 0, hoehe = 0;
    bool zuGross = false;
};

// False with the decoder's message in `fehler.text` when the data are damaged.
bool JpegDekodieren(std::string_view bytes, TJpegZiel& ziel, TJpegFehler& fehler, std::size_t maxPunkte)
{
    jpeg_decompress_struct info{};
    jpeg_progress_mgr fortschritt{};
    fortschritt.progress_monitor = JpegFortschritt;
    info.err = jpeg_std_error(&fehler.verwalter);
    fehler.verwalter.error_exit = JpegAbbruch;
    fehler.verwalter.output_message = JpegStill;
    if (setjmp(fehler.sprung)) {
        // Also for a failure inside jpeg_create_decompress: destroying a zeroed struct does nothing.
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.progress = &fortschritt;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    ziel.breite = info.image_width, ziel.hoehe = info.image_height;
    if (ziel.breite <= 0 || ziel.hoehe <= 0 ||
        static_cast<unsigned long long>(ziel.breite) * static_cast<unsigned long long>(ziel.hoehe) > maxPunkte) {
        ziel.zuGross = true;
        jpeg_destroy_decompress(&info);
        return true;
    }
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);
    const int kanaele = info.output_components;
    ziel.bild = TBild(static_cast<int>(info.output_width), static_cast<int>(info.output_height), 0);
    ziel.zeile.assign(static_cast<std::size_t>(info.output_width) * static_cast<std::size_t>(kanaele), 0);
    while (info.output_scanline < info.output_height) {
        const int y = static_cast<int>(info.output_scanline);
        JSAMPROW zeiger = ziel.zeile.data();
        if (jpeg_read_scanlines(&info, &zeiger, 1) != 1) break;
        TFarbe* punkte = ziel.bild.Zeile(y);
        const JSAMPLE* s = ziel.zeile.data();
        for (int x = 0; x < ziel.bild.Breite; ++x, s += kanaele) {
            if (cmyk) {
                // Adobe writes CMYK inverted: each byte is already 255 minus the ink.
                const unsigned k = s[3];
                punkte[x] = Farbwert(s[0] * k / 255, s[1] * k / 255, s[2] * k / 255);
            } else {
                punkte[x] = Farbwert(s[0], s[1], s[2]);
            }
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

TBild JpegLesen(std::string_view bytes, const std::string& name, std::size_t maxPunkte)
{
    TJpegZiel ziel;
    TJpegFehler fehler;
    if (!JpegDekodieren(bytes, ziel, fehler, maxPunkte)) Beschaedigt(name, fehler.text);
    if (ziel.zuGross) GroessePruefen(ziel.breite, ziel.hoehe, name, maxPunkte);
    ziel.bild.BitProPixel = 24;
    return std::move(ziel.bild);
}

} // namespace

TBildart BildartErkennen(std::string_view bytes)
{
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xD8 &&
        static_cast<unsigned char>(bytes[2]) == 0xFF)
        return TBildart::Jpeg;
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return TBildart::Bitmap;
    return TBildart::Unbekannt;
}

TBild BildAusBytes(std::string_view bytes, const std::string& name, std::size_t maxPunkte)
{
    switch (BildartErkennen(bytes)) {
    case TBildart::Jpeg: return JpegLesen(bytes, name, maxPunkte);
    case TBildart::Bitmap: return BitmapLesen(bytes, name, maxPunkte);
    case TBildart::Unbekannt: break;
    }
    throw EFehler("Die Datei " + name + " ist weder ein JPEG-Bild noch eine Bitmap.");
}

TBild BildLesen(const std::string& datei) { return BildAusBytes(DateiLesen(datei), datei); }

} // namespace sim
