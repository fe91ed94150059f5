#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace chronark {

// An optional value kept outside its owner and shared by the owner's copies: for record
// fields that are seldom set, so that a record pays one pointer for each of them instead of
// the whole value. It reads like std::optional; the value never changes once boxed, and
// assigning puts a new box in place.
template <typename T>
class Boxed {
  public:
    using value_type = T;

    Boxed() = default;
    Boxed(std::nullopt_t) {}
    Boxed(T value) : value_(std::make_shared<const T>(std::move(value))) {}
    Boxed(std::optional<T> value)
        : value_(value ? std::make_shared<const T>(std::move(*value)) : nullptr) {}

    bool has_value() const { return value_ != nullptr; }
    explicit operator bool() const { return has_value(); }
    const T& operator*() const { return *value_; }
    const T* operator->() const { return value_.get(); }
    const T& value() const {
        if (!value_) {
            throw std::bad_optional_access();
        }
        return *value_;
    }
    template <typename U>
    T value_or(U&& fallback) const {
        return value_ ? *value_ : static_cast<T>(std::forward<U>(fallback));
    }
    void reset() { value_.reset(); }

    operator std::optional<T>() const { return value_ ? std::optional<T>(*value_) : std::nullopt; }

    friend bool operator==(const Boxed& a, const Boxed& b) {
        return a.value_ == b.value_ || (a.value_ && b.value_ && *a.value_ == *b.value_);
    }
    friend bool operator==(const Boxed& a, std::nullopt_t) { return !a.value_; }

  private:
    std::shared_ptr<const T> value_;
};

}  // namespace chronark
