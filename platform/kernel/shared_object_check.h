// Whether a file is a complete shared object for this machine, judged before
// the loader sees it. The loader maps a library's segments and touches them;
// a segment that reaches past the end of a truncated file faults with SIGBUS
// inside dlopen, where nothing can recover. A file that fails this check is
// treated as a missing library instead.
#pragma once

namespace vandrel::library {

// Reads through `fd` with bounded reads only (no mapping, so a file that
// shrinks meanwhile gives a short read, not a fault). True for a regular file
// whose ELF header matches this process (class, byte order, machine) and
// says ET_DYN, whose program and section header tables lie inside the file,
// and whose segments' and sections' file ranges do too.
bool IsCompleteSharedObject(int fd);

}  // namespace vandrel::library
