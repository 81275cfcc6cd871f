/*
 * Turns fault kinds into printable names and throws faults on behalf of the checked helpers in the
 * header, which call these functions when a test fails.
 */
#include "core/Fault.h"

namespace rpg {

const char* faultKindName(FaultKind kind) {
    switch (kind) {
        case FaultKind::NullAccess: return "NullAccess";
        case FaultKind::IndexOutOfRange: return "IndexOutOfRange";
        case FaultKind::Arithmetic: return "Arithmetic";
        case FaultKind::BadCast: return "BadCast";
        case FaultKind::EndOfBody: return "EndOfBody";
        case FaultKind::NumberFormat: return "NumberFormat";
    }
    // Reached just by a value outside the enumerators listed above.
    return "Unknown";
}

void throwFault(FaultKind kind, const char* what) { throw Fault(kind, what); }

void throwIndexFault(int64_t index, size_t size) {
    throw Fault(FaultKind::IndexOutOfRange, "index " + std::to_string(index) + " outside size " + std::to_string(size));
}

}  // namespace rpg
