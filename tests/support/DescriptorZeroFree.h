#pragma once
#include <fcntl.h>
#include <unistd.h>

// Standard input closed for as long as this lives, and nothing put in its place: the next
// file the program opens gets descriptor 0, which a check of `fd <= 0` would take for a
// failure. Standard input comes back as it was afterwards.
class DescriptorZeroFree {
public:
    DescriptorZeroFree() : m_saved(::fcntl(0, F_DUPFD_CLOEXEC, 3)) { ::close(0); }
    ~DescriptorZeroFree() {
        if (m_saved < 0)
            return; // it was not open to begin with
        ::dup2(m_saved, 0);
        ::close(m_saved);
    }
    DescriptorZeroFree(const DescriptorZeroFree&) = delete;
    DescriptorZeroFree& operator=(const DescriptorZeroFree&) = delete;

private:
    int m_saved;
};
