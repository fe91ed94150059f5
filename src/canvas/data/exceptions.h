#pragma once

#include "general/errors.h"

namespace chronark {

// The failure to open, read or write a document, and a refused save or delete of one. Its
// text is shown to the user as it is (translated where it was raised).
class ChronarkIOError : public ChronarkError {
  public:
    using ChronarkError::ChronarkError;
};

}  // namespace chronark
