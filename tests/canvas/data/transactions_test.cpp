/*
 * Drives a Transactions<int> through commits, moves, nesting and failures, with plain numbers as
 * states so that a whole history can be compared as a vector. The fixture counts notifications
 * beside it: they come with an outermost commit, a move or a clear, and not with inner commits or
 * rollbacks. An open transaction blocks moving and clearing, and while a nested one is open its
 * parent can be neither changed nor committed.
 */
#include "canvas/data/transactions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace chronark {
namespace {

using History = Transactions<int>;

std::vector<int> values(const History& history) {
    std::vector<int> result;
    for (const auto& entry : history.status().history) {
        result.push_back(entry.second);
    }
    return result;
}

void commit_value(History& history, int value, const std::string& name = "change") {
    transact(history, name, [&](Transaction<int>& transaction) { transaction.set_value(value); });
}

struct TransactionsTest : ::testing::Test {
    History history{0, "", 10};
    int notifications = 0;
    // Members are destroyed in reverse order, so the subscription goes before the counter and the
    // history that its listener works with.
    Subscription subscription = history.listen_for_any([this] { ++notifications; });
};

TEST_F(TransactionsTest, KeepsTheLastTenStatesAndDropsTheRedoTailOnANewChange) {
    for (int i = 1; i <= 11; ++i) {
        commit_value(history, i);
    }
    // The initial 0 and eleven commits make twelve states; the limit of ten pushes out 0 and 1.
    EXPECT_EQ(values(history), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(history.index(), 9U);
    EXPECT_EQ(notifications, 11);

    history.move(7);
    history.move(8);
    EXPECT_EQ(history.value(), 10);
    EXPECT_EQ(history.history_length(), 10U);  // moving back and forth keeps the tail
    history.move(7);
    // Index 7 holds 9, so the commit cuts off the 10 and 11 behind it and lands at index 8.
    commit_value(history, 42);
    EXPECT_EQ(values(history), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 42}));
    EXPECT_EQ(history.index(), 8U);
    EXPECT_THROW(history.move(9), ValueError);
}

TEST_F(TransactionsTest, HistorySizeOneReplacesTheOnlyEntry) {
    History single(0, "", 1);
    commit_value(single, 1);
    commit_value(single, 2);
    EXPECT_EQ(values(single), (std::vector<int>{2}));
    EXPECT_THROW(single.move(1), ValueError);
    try {
        History none(0, "", 0);
        FAIL() << "no error";
    } catch (const ValueError& error) {
        EXPECT_STREQ(error.what(), "history_size is to small (must be at least 1)");
    }
}

TEST_F(TransactionsTest, NestedTransactionsCommitIntoTheirParent) {
    auto outer = history.new_transaction("outer");
    outer->set_value(1);
    auto inner = history.new_transaction("inner");
    EXPECT_EQ(inner->value(), 1);
    EXPECT_EQ(inner->parent(), outer.get());
    inner->set_value(2);
    // The history already shows the innermost open value, before anything is committed.
    EXPECT_EQ(history.value(), 2);

    try {
        outer->commit();
        FAIL() << "no error";
    } catch (const TransactionError& error) {
        EXPECT_STREQ(error.what(),
                     "Operation on Transaction(name='outer', ...) is not allowed because it is "
                     "not the current transaction");
    }
    EXPECT_THROW(outer->set_value(5), TransactionError);
    try {
        history.move(0);
        FAIL() << "no error";
    } catch (const TransactionError& error) {
        EXPECT_STREQ(error.what(),
                     "Operation is not allowed because transaction Transaction(name='inner', "
                     "...) is active");
    }
    EXPECT_THROW(history.clear(), TransactionError);

    // The inner commit hands its 2 to the outer transaction, which becomes one entry under its own
    // name; the intermediate 1 is in no entry.
    inner->commit();
    EXPECT_EQ(notifications, 0);
    outer->commit();
    EXPECT_EQ(values(history), (std::vector<int>{0, 2}));
    EXPECT_EQ(history.status().history.back().first, "outer");
    EXPECT_EQ(notifications, 1);
    EXPECT_THROW(outer->commit(), TransactionError);
}

TEST_F(TransactionsTest, RollbacksKeepWhatTheParentHadAndNotifyNobody) {
    auto outer = history.new_transaction("outer");
    outer->set_value(1);
    auto inner = history.new_transaction("inner");
    inner->set_value(2);
    inner->rollback();
    EXPECT_EQ(history.value(), 1);
    outer->rollback();
    EXPECT_EQ(history.value(), 0);
    EXPECT_EQ(history.history_length(), 1U);
    EXPECT_FALSE(history.in_transaction());
    EXPECT_EQ(notifications, 0);
}

TEST_F(TransactionsTest, AnExceptionInsideTransactRollsBackEverythingOpenedInIt) {
    commit_value(history, 1);
    EXPECT_THROW(transact(history, "failing",
                          [&](Transaction<int>& transaction) {
                              transaction.set_value(5);
                              // Still open when the exception leaves the function: transact has to
                              // end this one too, or the history would stay in a transaction.
                              auto left_open = history.new_transaction("left open");
                              left_open->set_value(6);
                              throw std::runtime_error("disk full");
                          }),
                 std::runtime_error);
    EXPECT_FALSE(history.in_transaction());
    EXPECT_EQ(history.value(), 1);
    EXPECT_EQ(values(history), (std::vector<int>{0, 1}));
    EXPECT_EQ(notifications, 1);
}

TEST_F(TransactionsTest, AnEmptyOutermostCommitStillAddsAnEntry) {
    transact(history, "nothing", [](Transaction<int>&) {});
    // An outermost commit is not compared with the state before it, so the unchanged 0 stands
    // twice.
    EXPECT_EQ(values(history), (std::vector<int>{0, 0}));
    EXPECT_EQ(notifications, 1);
}

TEST_F(TransactionsTest, AFailingListenerLeavesTheEntryAndClosesTheTransaction) {
    auto failing = history.listen_for_any([] { throw std::runtime_error("listener"); });
    EXPECT_THROW(commit_value(history, 3), std::runtime_error);
    // Listeners are called once the entry is in place, so a throwing one does not take the commit
    // back; the exception still reaches the caller.
    EXPECT_EQ(values(history), (std::vector<int>{0, 3}));
    EXPECT_FALSE(history.in_transaction());
}

TEST_F(TransactionsTest, ClearKeepsTheCurrentEntryOnly) {
    commit_value(history, 1);
    commit_value(history, 2);
    history.move(1);
    history.clear();
    EXPECT_EQ(values(history), (std::vector<int>{1}));
    EXPECT_EQ(history.index(), 0U);
    // Two commits, the move and the clear notify once each.
    EXPECT_EQ(notifications, 4);
}

TEST(TransactionHandleTest, OutlivingItsHistoryIsHarmless) {
    std::shared_ptr<Transaction<int>> handle;
    {
        History history(0);
        handle = history.new_transaction("drag");
    }
    // The end of the history closes its open transaction, so a handle held longer reports closed
    // and its commit throws.
    EXPECT_FALSE(handle->is_open());
    EXPECT_THROW(handle->commit(), TransactionError);
}

}  // namespace
}  // namespace chronark
