#pragma once

// The exit codes of rbmtool.
namespace RbmExit {
constexpr int Ok = 0;
constexpr int BadInput = 1; // a file that cannot be read or is no menu, refused JSON, failed write
constexpr int Usage = 2;    // no command, unknown command or option, missing operands
} // namespace RbmExit
