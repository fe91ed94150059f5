/*
 * Builds the texts and throws the errors for misused transactions; working from the name alone
 * keeps this code independent of the templates' value type.
 */
#include "canvas/data/transactions.h"

#include "general/immutable.h"

namespace chronark::transactions_detail {

std::string debug_text(const std::string& name) {
    return "Transaction(name=" + quoted_text(name) + ", ...)";
}

void refuse_not_current(const std::string& name) {
    throw TransactionError("Operation on " + debug_text(name) +
                           " is not allowed because it is not the current transaction");
}

// The history passes the innermost open transaction's name here.
void refuse_while_active(const std::string& name) {
    throw TransactionError("Operation is not allowed because transaction " + debug_text(name) +
                           " is active");
}

}  // namespace chronark::transactions_detail
