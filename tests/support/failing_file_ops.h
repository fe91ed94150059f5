#pragma once

#include "db/fileops.h"

#include <map>
#include <system_error>

namespace chronark::testing {

// The operating system's file calls, of which chosen ones fail: the nth call of a kind
// reports the given error. A failing close still closes the descriptor; every other
// failing call does nothing.
class FailingFileOps : public SystemFileOps {
  public:
    enum class Call {
        create_exclusive,
        write,
        sync,
        set_mode,
        close,
        mode_of,
        link,
        copy_exclusive,
        rename,
        remove,
        check_writable,
        sync_directory,
    };

    void fail(Call call, std::errc error, int nth = 1);
    // How often a kind of call was made (failed calls included).
    int calls(Call call) const;

    std::error_code create_exclusive(const std::filesystem::path& path, mode_t mode,
                                     int& fd) override;
    std::error_code write(int fd, std::string_view bytes) override;
    std::error_code sync(int fd) override;
    std::error_code set_mode(int fd, mode_t mode) override;
    std::error_code close(int fd) override;
    std::error_code mode_of(const std::filesystem::path& path,
                            std::optional<mode_t>& mode) override;
    std::error_code link(const std::filesystem::path& existing,
                         const std::filesystem::path& new_name) override;
    std::error_code copy_exclusive(const std::filesystem::path& existing,
                                   const std::filesystem::path& new_name) override;
    std::error_code rename(const std::filesystem::path& from,
                           const std::filesystem::path& to) override;
    std::error_code remove(const std::filesystem::path& path) override;
    std::error_code check_writable(const std::filesystem::path& path) override;
    std::error_code sync_directory(const std::filesystem::path& directory) override;

  private:
    std::error_code injected(Call call);

    std::map<Call, std::pair<int, std::errc>> failures_;
    std::map<Call, int> calls_;
};

}  // namespace chronark::testing
