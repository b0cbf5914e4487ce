#include "base/Stapel.h"

#include "base/Adresspruefung.h"
#include "base/Fehler.h"

#include <algorithm>
#include <exception>
#include <pthread.h>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#ifdef SIM_ADRESSPRUEFUNG
#include <sanitizer/common_interface_defs.h>
#endif

namespace sim {

namespace {

// AddressSanitizer keeps its own picture of the stack in use; it is told of every switch.
void SwitchBeginnen([[maybe_unused]] void** merker, [[maybe_unused]] const void* unten, [[maybe_unused]] std::size_t groesse)
{
#ifdef SIM_ADRESSPRUEFUNG
    __sanitizer_start_switch_fiber(merker, unten, groesse);
#endif
}

void SwitchBeenden([[maybe_unused]] void* merker, [[maybe_unused]] const void** altUnten, [[maybe_unused]] std::size_t* altGroesse)
{
#ifdef SIM_ADRESSPRUEFUNG
    __sanitizer_finish_switch_fiber(merker, altUnten, altGroesse);
#endif
}

std::uintptr_t GrenzeFuer(std::uintptr_t unten, std::size_t groesse)
{
    return unten + std::min(Stapelreserve, groesse / 4);
}

// The limit of the thread's own stack.
std::uintptr_t ThreadGrenze(std::uintptr_t hier)
{
    pthread_attr_t attribute;
    void* unten = nullptr;
    std::size_t groesse = 0;
    bool bekannt = false;
    if (pthread_getattr_np(pthread_self(), &attribute) == 0) {
        bekannt = pthread_attr_getstack(&attribute, &unten, &groesse) == 0;
        pthread_attr_destroy(&attribute);
    }
    const auto anfang = reinterpret_cast<std::uintptr_t>(unten);
    if (bekannt && anfang < hier && hier <= anfang + groesse) return GrenzeFuer(anfang, groesse);
    // Unknown: assume the smallest stack a thread is usually given beyond this frame.
    return hier > (std::uintptr_t{512} << 10) ? hier - (std::uintptr_t{256} << 10) : 1;
}

// The switch to a large stack and back: where to return, the task, what it raised.
struct TWechsel {
    ucontext_t rueck{}, stapel{};
    const std::function<void()>* aufgabe = nullptr;
    std::exception_ptr fehler;
    const void* altUnten = nullptr;
    std::size_t altGroesse = 0;
};

thread_local TWechsel* laufenderWechsel = nullptr;

void Einstieg()
{
    TWechsel& w = *laufenderWechsel;
    SwitchBeenden(nullptr, &w.altUnten, &w.altGroesse);
    try {
        (*w.aufgabe)();
    } catch (...) {
        w.fehler = std::current_exception();
    }
    // This stack is never resumed: nothing of it needs keeping.
    SwitchBeginnen(nullptr, w.altUnten, w.altGroesse);
    setcontext(&w.rueck);
}

// Enters the large stack and comes back when the task is done. getcontext and setcontext rather
// than swapcontext: AddressSanitizer warns at every swapcontext, and is told of these switches.
[[gnu::noinline]] void Wechseln(TWechsel& w, void* unten, std::size_t groesse)
{
    volatile bool zurueck = false;
    void* merker = nullptr;
    SwitchBeginnen(&merker, unten, groesse);
    getcontext(&w.rueck); // returns a second time when the task is done
    if (!zurueck) {
        zurueck = true;
        setcontext(&w.stapel);
    }
    SwitchBeenden(merker, nullptr, nullptr);
}

class TStapelspeicher {
public:
    explicit TStapelspeicher(std::size_t groesse) : seite_(static_cast<std::size_t>(::sysconf(_SC_PAGESIZE))), groesse_(groesse + seite_)
    {
        void* p = ::mmap(nullptr, groesse_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
        if (p == MAP_FAILED) return;
        // A page without access at the end: an overflow beyond every check faults instead of
        // writing into whatever lies below.
        if (::mprotect(p, seite_, PROT_NONE) != 0) {
            ::munmap(p, groesse_);
            return;
        }
        anfang_ = static_cast<char*>(p);
    }
    ~TStapelspeicher()
    {
        if (anfang_) ::munmap(anfang_, groesse_);
    }
    TStapelspeicher(const TStapelspeicher&) = delete;
    TStapelspeicher& operator=(const TStapelspeicher&) = delete;

    explicit operator bool() const { return anfang_ != nullptr; }
    char* Unten() const { return anfang_ + seite_; }
    std::size_t Groesse() const { return groesse_ - seite_; }

private:
    std::size_t seite_, groesse_;
    char* anfang_ = nullptr;
};

thread_local bool aufGrossemStapel = false;

} // namespace

namespace stapel_detail {

void Nachpruefen(std::uintptr_t hier, const char* meldung)
{
    if (grenze == 0) grenze = ThreadGrenze(hier);
    if (hier < grenze) throw EFehler(meldung);
}

} // namespace stapel_detail

bool AufGrossemStapel() { return aufGrossemStapel; }

std::size_t StapelRest()
{
    const auto hier = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    if (stapel_detail::grenze == 0) stapel_detail::grenze = ThreadGrenze(hier);
    return hier > stapel_detail::grenze ? hier - stapel_detail::grenze : 0;
}

void MitGrossemStapel(const std::function<void()>& aufgabe)
{
    if (aufGrossemStapel) {
        aufgabe();
        return;
    }
    TStapelspeicher speicher(GrosserStapel);
    TWechsel w;
    w.aufgabe = &aufgabe;
    if (!speicher || getcontext(&w.stapel) != 0) {
        aufgabe();
        return;
    }
    w.stapel.uc_stack.ss_sp = speicher.Unten();
    w.stapel.uc_stack.ss_size = speicher.Groesse();
    w.stapel.uc_link = nullptr;
    makecontext(&w.stapel, Einstieg, 0);

    TWechsel* vorher = laufenderWechsel;
    const std::uintptr_t alteGrenze = stapel_detail::grenze;
    laufenderWechsel = &w;
    stapel_detail::grenze = GrenzeFuer(reinterpret_cast<std::uintptr_t>(speicher.Unten()), speicher.Groesse());
    aufGrossemStapel = true;
    Wechseln(w, speicher.Unten(), speicher.Groesse());
    aufGrossemStapel = false;
    stapel_detail::grenze = alteGrenze;
    laufenderWechsel = vorher;
    if (w.fehler) std::rethrow_exception(w.fehler);
}

} // namespace sim
