#pragma once

namespace chronark::testing {

// While it lives, this thread's file accesses obey the permission bits even when the tests
// run as root: the capabilities that override them are taken out of the effective set and
// put back at the end. Without those capabilities it changes nothing.
class ObeyFilePermissions {
  public:
    ObeyFilePermissions();
    ~ObeyFilePermissions();
    ObeyFilePermissions(const ObeyFilePermissions&) = delete;
    ObeyFilePermissions& operator=(const ObeyFilePermissions&) = delete;

  private:
    unsigned effective_ = 0;
    bool changed_ = false;
};

}  // namespace chronark::testing
