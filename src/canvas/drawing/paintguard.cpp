/*
 * Runs a paint callback and turns an exception into a false result, with one message for a whole
 * run of failures.
 */
#include "canvas/drawing/paintguard.h"

#include "general/translation.h"

#include <exception>

namespace chronark {

bool PaintGuard::paint(const std::function<void()>& paint) noexcept {
    try {
        paint();
        failing_ = false;
        return true;
    } catch (const std::exception& error) {
        report(error.what());
    } catch (...) {
        report(tr("Unknown error"));
    }
    return false;
}

void PaintGuard::report(const std::string& message) noexcept {
    if (failing_) {
        return;
    }
    // Set before the reporter runs: if the report triggers another failing paint, that one finds
    // the flag and stays quiet.
    failing_ = true;
    try {
        if (report_) {
            report_(fill(tr("The canvas could not be drawn: %s"), {message}));
        }
    } catch (...) {
        // The report itself failed; the paint stays failed and quiet.
    }
}

}  // namespace chronark
