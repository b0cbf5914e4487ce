#include "output/Rueckgaengig.h"

namespace sim {

TSubGrid& Kopierpuffer()
{
    static TSubGrid puffer;
    return puffer;
}

TRueckgaengig& Rueckgaengig()
{
    static TRueckgaengig satz;
    return satz;
}

} // namespace sim
