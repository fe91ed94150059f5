/*
 * Puts the version text together from the fixed number and the revision details that the build may
 * define.
 */
#include "meta/version.h"

#ifndef CHRONARK_REVISION_DATE
#define CHRONARK_REVISION_DATE ""
#endif
#ifndef CHRONARK_REVISION_HASH
#define CHRONARK_REVISION_HASH ""
#endif

namespace chronark {

Revision build_revision() {
    return {"", CHRONARK_REVISION_DATE, CHRONARK_REVISION_HASH};
}

std::string get_version_number_string() {
    return std::to_string(VERSION[0]) + "." + std::to_string(VERSION[1]) + "." +
           std::to_string(VERSION[2]);
}

std::string get_full_version(const Revision& revision) {
    std::string text = get_version_number_string();
    if (!revision.release_type.empty()) {
        text += " ";
        text += revision.release_type;
    }
    // One of the two is enough for the brackets, and the inner space needs both: a hash "abc"
    // without a date gives "2.12.0 (abc)".
    if (!revision.date.empty() || !revision.hash.empty()) {
        text += " (";
        text += revision.date;
        if (!revision.date.empty() && !revision.hash.empty()) {
            text += " ";
        }
        text += revision.hash;
        text += ")";
    }
    return text;
}

}  // namespace chronark
