#pragma once

#include <functional>
#include <string>

namespace chronark {

// Where a canvas runs its paints: a failure of any kind is caught here, so that none leaves
// a toolkit paint handler, and reported once. While paints go on failing nothing more is
// reported, so that a report that causes a repaint cannot loop; a paint that succeeds arms
// the report again.
class PaintGuard {
  public:
    using Reporter = std::function<void(const std::string& message)>;

    explicit PaintGuard(Reporter report) : report_(std::move(report)) {}

    // Runs the paint; false when it failed.
    bool paint(const std::function<void()>& paint) noexcept;
    bool failing() const { return failing_; }

  private:
    void report(const std::string& message) noexcept;

    Reporter report_;
    bool failing_ = false;
};

}  // namespace chronark
