/*
 * Ties a DataManipulation transaction to a scope.
 */
#include "core/persistence/save_transaction.h"

#include <exception>

#include "core/persistence/data_manipulation.h"

namespace kestrow {

SaveTransaction::SaveTransaction() : exceptionsAtStart_(std::uncaught_exceptions()) {
  DataManipulation::BeginTransaction();
}

SaveTransaction::~SaveTransaction() noexcept(false) {
  // In a scope opened during unwinding the count starts at 1, and 1 > 1 is no failure.
  DataManipulation::EndTransaction(std::uncaught_exceptions() > exceptionsAtStart_);
}

}  // namespace kestrow
