#pragma once
// The baud rate a terminal is set to, any rate (termios2); -1 on failure. Its own file because the
// kernel's termios2 header cannot be included together with <termios.h>.
namespace devsim {
int PeekBaudrate(int fd);
}
