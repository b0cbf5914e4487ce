#pragma once
// Any baud rate, standard or not (691200 and the like), through the termios2 interface of Linux.
// Kept in a file of its own because the kernel's termios2 header cannot be included with <termios.h>.
//   if (int err = SetBaudrateTermios2(fd, 691200)) ... strerror(err) ...
namespace tavolix {

// Sets input and output speed to baud. 0, or the errno value of the failure.
int SetBaudrateTermios2(int fd, int baud);
// The output speed in use. 0, or the errno value of the failure.
int GetBaudrateTermios2(int fd, int &baud);

}  // namespace tavolix
