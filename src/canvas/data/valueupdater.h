#pragma once

#include "canvas/data/immutable.h"
#include "canvas/data/transactions.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

namespace chronark {

// Applies store operations to the value of one transaction: each operation calls the
// operation of the same name on the transaction's ImmutableDB and keeps the answer as the
// transaction's new value. A refused operation leaves the value as it was. TransactionError
// when the transaction is not the current one.
class ValueUpdater {
  public:
    explicit ValueUpdater(Transaction<ImmutableDB>& transaction) : transaction_(&transaction) {}

    void save_event(std::shared_ptr<const ImmutableEvent> record, Id id) {
        apply([&](ImmutableDB&& db) { return std::move(db).save_event(std::move(record), id); });
    }
    void save_events(ImmutableDB::EventsToSave& records) {
        apply([&](ImmutableDB&& db) { return std::move(db).save_events(records); });
    }
    void delete_event(std::optional<Id> id) {
        apply([&](ImmutableDB&& db) { return std::move(db).delete_event(id); });
    }
    void save_milestone(std::shared_ptr<const ImmutableMilestone> record, Id id) {
        apply(
            [&](ImmutableDB&& db) { return std::move(db).save_milestone(std::move(record), id); });
    }
    void delete_milestone(std::optional<Id> id) {
        apply([&](ImmutableDB&& db) { return std::move(db).delete_milestone(id); });
    }
    void save_era(std::shared_ptr<const ImmutableEra> record, Id id) {
        apply([&](ImmutableDB&& db) { return std::move(db).save_era(std::move(record), id); });
    }
    void delete_era(std::optional<Id> id) {
        apply([&](ImmutableDB&& db) { return std::move(db).delete_era(id); });
    }
    void save_category(std::shared_ptr<const ImmutableCategory> record, Id id) {
        apply([&](ImmutableDB&& db) { return std::move(db).save_category(std::move(record), id); });
    }
    void delete_category(std::optional<Id> id) {
        apply([&](ImmutableDB&& db) { return std::move(db).delete_category(id); });
    }
    void save_container(std::shared_ptr<const ImmutableContainer> record, Id id) {
        apply(
            [&](ImmutableDB&& db) { return std::move(db).save_container(std::move(record), id); });
    }
    void delete_container(std::optional<Id> id) {
        apply([&](ImmutableDB&& db) { return std::move(db).delete_container(id); });
    }
    void update(std::initializer_list<ImmutableDB::Named> named) {
        apply([&](ImmutableDB&& db) { return db.update(named); });
    }

  private:
    // The operation works on the value in place when the transaction owns it alone; it
    // checks before it changes anything, so a refusal leaves the value intact.
    template <typename Operation>
    void apply(Operation&& operation) {
        ImmutableDB& value = transaction_->writable_value();
        value = operation(std::move(value));
    }

    Transaction<ImmutableDB>* transaction_;
};

}  // namespace chronark
