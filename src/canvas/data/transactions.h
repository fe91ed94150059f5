#pragma once

#include "general/errors.h"
#include "general/observer.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace chronark {

// Misuse of the transaction protocol: an operation on a transaction that is not the current
// one, or a move in the history while one is open.
class TransactionError : public ChronarkError {
  public:
    using ChronarkError::ChronarkError;
};

namespace transactions_detail {
// "Transaction(name='...', ...)".
std::string debug_text(const std::string& name);
[[noreturn]] void refuse_not_current(const std::string& name);
[[noreturn]] void refuse_while_active(const std::string& name);
}  // namespace transactions_detail

template <typename Value>
class Transactions;

// One named change of a document's state, open until committed or rolled back. It starts
// from the state current when it was opened and changes its own working copy; only the
// innermost open transaction may change. Held by whoever opened it (also across toolkit
// events, for a drag); the history keeps the open chain alive, so a handle never dangles,
// and any operation on a transaction that is no longer current fails with TransactionError.
template <typename Value>
class Transaction {
  public:
    Transaction(Transactions<Value>& owner, std::string name, Value value,
                std::shared_ptr<Transaction> parent)
        : owner_(&owner),
          name_(std::move(name)),
          value_(std::move(value)),
          parent_(std::move(parent)) {}
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    const std::string& name() const { return name_; }
    const Value& value() const { return value_; }
    // The working copy to change in place; TransactionError unless this is current.
    Value& writable_value() {
        ensure_current();
        return value_;
    }
    void set_value(Value value) { writable_value() = std::move(value); }
    // The enclosing transaction, nothing for an outermost one.
    const Transaction* parent() const { return parent_.get(); }
    bool is_open() const { return open_; }

    void commit() { checked_owner().commit(*this); }
    void rollback() { checked_owner().rollback(*this); }

    std::string debug_text() const { return transactions_detail::debug_text(name_); }

  private:
    friend class Transactions<Value>;
    void ensure_current() const { checked_owner().ensure_is_current(*this); }
    Transactions<Value>& checked_owner() const {
        if (owner_ == nullptr) {
            transactions_detail::refuse_not_current(name_);
        }
        return *owner_;
    }

    // Nothing once the history is gone.
    Transactions<Value>* owner_;
    std::string name_;
    Value value_;
    std::shared_ptr<Transaction> parent_;
    bool open_ = true;
};

// The history of a document's states and the open transactions that change it. The history
// holds (name, value) entries, never none, at most `history_size` of them; an outermost
// commit appends one (dropping the redo tail and the oldest entries) and notifies, as do
// moves in the history and clearing it. Nested commits, rollbacks and opening notify
// nobody. Notification carries no state change.
template <typename Value>
class Transactions : public Observable {
  public:
    using Entry = std::pair<std::string, Value>;

    struct Status {
        std::size_t index;
        bool in_transaction;
        std::vector<Entry> history;
    };

    // ValueError "history_size is to small (must be at least 1)" below 1.
    explicit Transactions(Value initial, std::string initial_name = "", int history_size = 10)
        : history_size_(history_size) {
        if (history_size < 1) {
            throw ValueError("history_size is to small (must be at least 1)");
        }
        history_.emplace_back(std::move(initial_name), std::move(initial));
    }
    ~Transactions() override {
        for (const auto& transaction : open_) {
            transaction->open_ = false;
            transaction->owner_ = nullptr;
        }
    }

    // The current transaction's value when one is open, else the current entry's.
    const Value& value() const {
        return open_.empty() ? history_[index_].second : open_.back()->value();
    }
    Status status() const { return Status{index_, !open_.empty(), history_}; }
    std::size_t index() const { return index_; }
    std::size_t history_length() const { return history_.size(); }
    bool in_transaction() const { return !open_.empty(); }

    // Opens a transaction nested in the current one, starting from `value()`.
    std::shared_ptr<Transaction<Value>> new_transaction(std::string name) {
        std::shared_ptr<Transaction<Value>> parent = open_.empty() ? nullptr : open_.back();
        open_.push_back(std::make_shared<Transaction<Value>>(*this, std::move(name), value(),
                                                             std::move(parent)));
        return open_.back();
    }

    void commit(Transaction<Value>& transaction) {
        ensure_is_current(transaction);
        std::shared_ptr<Transaction<Value>> closing = std::move(open_.back());
        open_.pop_back();
        closing->open_ = false;
        if (!open_.empty()) {
            open_.back()->value_ = std::move(closing->value_);
            return;
        }
        history_.erase(history_.begin() + static_cast<std::ptrdiff_t>(index_) + 1, history_.end());
        history_.emplace_back(closing->name_, std::move(closing->value_));
        if (history_.size() > static_cast<std::size_t>(history_size_)) {
            history_.erase(history_.begin(),
                           history_.end() - static_cast<std::ptrdiff_t>(history_size_));
        }
        index_ = history_.size() - 1;
        notify();
    }

    void rollback(Transaction<Value>& transaction) {
        ensure_is_current(transaction);
        open_.back()->open_ = false;
        open_.pop_back();
    }

    // Rolls back the transaction and every one still open inside it; nothing when it is
    // closed already. For scope guards: never fails.
    void rollback_through(Transaction<Value>& transaction) noexcept {
        if (!transaction.open_) {
            return;
        }
        while (!open_.empty()) {
            Transaction<Value>* innermost = open_.back().get();
            innermost->open_ = false;
            open_.pop_back();
            if (innermost == &transaction) {
                return;
            }
        }
    }

    // ValueError "Index does not exist in history" outside the history.
    void move(std::size_t index) {
        ensure_not_in_transaction();
        if (index >= history_.size()) {
            throw ValueError("Index does not exist in history");
        }
        index_ = index;
        notify();
    }

    // Keeps only the current entry, as entry 0.
    void clear() {
        ensure_not_in_transaction();
        Entry current = std::move(history_[index_]);
        history_.clear();
        history_.push_back(std::move(current));
        index_ = 0;
        notify();
    }

    void ensure_is_current(const Transaction<Value>& transaction) const {
        if (open_.empty() || open_.back().get() != &transaction) {
            transactions_detail::refuse_not_current(transaction.name_);
        }
    }
    void ensure_not_in_transaction() const {
        if (!open_.empty()) {
            transactions_detail::refuse_while_active(open_.back()->name_);
        }
    }

  private:
    std::vector<Entry> history_;
    std::size_t index_ = 0;
    int history_size_;
    // The open chain, outermost first; the last is the current transaction.
    std::vector<std::shared_ptr<Transaction<Value>>> open_;
};

// Rolls the transaction back unless it was committed; never commits and never fails, so it
// is safe in any destructor and during unwinding.
template <typename Value>
class TransactionGuard {
  public:
    explicit TransactionGuard(std::shared_ptr<Transaction<Value>> transaction,
                              Transactions<Value>& owner)
        : transaction_(std::move(transaction)), owner_(&owner) {}
    ~TransactionGuard() { owner_->rollback_through(*transaction_); }
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    Transaction<Value>& operator*() const { return *transaction_; }
    Transaction<Value>* operator->() const { return transaction_.get(); }

  private:
    std::shared_ptr<Transaction<Value>> transaction_;
    Transactions<Value>* owner_;
};

// Runs body(transaction) inside a new transaction and commits it; an exception from the body
// rolls it back (with anything still open inside it) and propagates. A failure of the commit
// itself (a listener) propagates too; the commit has happened then.
template <typename Value, typename Body>
void transact(Transactions<Value>& transactions, std::string name, Body&& body) {
    TransactionGuard<Value> guard(transactions.new_transaction(std::move(name)), transactions);
    body(*guard);
    guard->commit();
}

}  // namespace chronark
