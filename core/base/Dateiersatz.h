#pragma once
// Whole files in and out. A file is written under a temporary name in its target's folder and
// takes the target's name only when it is complete, in one rename: at every instant the target's
// name names a complete file, the old one or the new one. An existing target first gets its backup
// name as a second name (a hard link, or a copy where the file system has none), so that the old
// content is never without a name either. The new file keeps the old one's mode; a symbolic link
// is saved through, to the file it names. Temporary files of saves that were killed are removed
// by the next save of the same file.
//
// Only regular files are read: a device, a FIFO or a folder is refused before anything is read.

#include <cstddef>
#include <string>
#include <string_view>

namespace sim {

// The largest file DateiLesen reads by default.
inline constexpr std::size_t MaxLesegroesse = std::size_t{256} << 20;

// The bytes of a regular file of at most `hoechstens` bytes. Raises EFehler "Die Datei <datei>
// kann nicht gelesen werden: <reason>" (the reason in German).
std::string DateiLesen(const std::string& datei, std::size_t hoechstens = MaxLesegroesse);

// A file being written in place of `datei`.
class TErsatzdatei {
public:
    // Creates the temporary file. Raises EFehler "Die Datei <datei> konnte nicht gespeichert
    // werden: <reason>. Die bisherige Fassung ist unverändert." (as do the operations below).
    explicit TErsatzdatei(const std::string& datei);
    // Removes the temporary file unless it took the target's name.
    ~TErsatzdatei();
    TErsatzdatei(const TErsatzdatei&) = delete;
    TErsatzdatei& operator=(const TErsatzdatei&) = delete;

    void Schreiben(std::string_view text);
    // The new file takes the target's name; with a `sicherung`, an existing target keeps its
    // content under that name (which an older backup gives up).
    void Uebernehmen(const std::string& sicherung = {});
    // The file replaced: the target, through any symbolic links.
    const std::string& Ziel() const { return ziel_; }
    // The temporary file's name (a stream may write it; Uebernehmen flushes it to the disk).
    const std::string& Temporaer() const { return temp_; }

private:
    [[noreturn]] void Fehlgeschlagen(const std::string& grund);

    std::string datei_, ziel_, temp_;
    int fd_ = -1;
    bool uebernommen_ = false;
};

// Writes `text` as the file `datei` through a TErsatzdatei, keeping an existing file as `sicherung`
// (none when empty).
void SicherSchreiben(const std::string& datei, std::string_view text, const std::string& sicherung);

// Gives the existing file `datei` the second name `sicherung` (replacing a file of that name): a
// hard link, or a copy where the file system makes none. 0, or the errno of the failure.
int SicherungAnlegen(const std::string& datei, const std::string& sicherung);

// The steps of a save, told to Ersatzhaken (tests stop the process at one of them).
enum class TErsatzschritt { Angelegt, Geschrieben, Gesichert, Ersetzt };
// Called at each step; `geschrieben` is the number of bytes written so far. None by default.
inline void (*Ersatzhaken)(TErsatzschritt schritt, std::size_t geschrieben) = nullptr;

} // namespace sim
