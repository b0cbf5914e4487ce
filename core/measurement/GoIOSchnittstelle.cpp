#include "measurement/GoIOSchnittstelle.h"

namespace sim {

bool TGoIOSchnittstelle::Anmelden()
{
    if (anmeldungen_ == 0 && Init() < 0) return false;
    ++anmeldungen_;
    return true;
}

void TGoIOSchnittstelle::Abmelden()
{
    if (anmeldungen_ == 0) return;
    if (--anmeldungen_ == 0) Uninit();
}

} // namespace sim
