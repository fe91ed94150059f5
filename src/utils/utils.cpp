/*
 * Reads the message out of a failure; a stored one is rethrown, because only a handler can tell
 * its type.
 */
#include "utils/utils.h"

namespace chronark {

std::string ex_msg(const std::exception& failure) {
    return failure.what();
}

std::string ex_msg(const std::exception_ptr& failure) {
    // Rethrowing a null pointer is undefined.
    if (!failure) {
        return {};
    }
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return {};
    }
}

}  // namespace chronark
