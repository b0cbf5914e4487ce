#!/usr/bin/env python3
"""Checks the multimeter frame table against sigrok-cli, an independent decoder of the same meters.

Every row of the table (tests/core/measurement/VCRahmentabelle.tsv) names the meters it is for, a
range, what the display shows, the bytes of the frame and what sigrok-cli reads from them. Each
row's bytes are sent through a pseudo-terminal to sigrok-cli with the serial driver of each of its
meters, and sigrok-cli's reading must be the one in the table. See README.md next to this file.

  check-frames-with-sigrok.py TABLE                      check every row
  check-frames-with-sigrok.py TABLE --write              fill in the last two columns from sigrok-cli
  check-frames-with-sigrok.py TABLE --instrument-sim SIM also let sigrok-cli read a running SIM of
                                                         every model
  check-frames-with-sigrok.py --decode MODEL HEX         what sigrok-cli reads from one frame
  check-frames-with-sigrok.py --shim FILE                 only build the preload shim, for sigrok-cli
                                                         by hand: LD_PRELOAD=FILE sigrok-cli ...

Exit status 0 when all agree, 1 on a disagreement, 77 when sigrok-cli or a C compiler is missing.
"""

import argparse
import concurrent.futures
import decimal
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import tty

SKIP = 77

# libserialport (which sigrok-cli opens serial ports with) refuses a pseudo-terminal: it looks the
# port up in sysfs, which has no entry for /dev/pts/N, and it fails where the line has no modem
# control lines. This preloaded shim points the sysfs look-up at the entry of /dev/tty and lets the
# modem-line calls succeed on a line without them. Nothing else changes.
SHIM_SOURCE = r"""
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdarg.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

static const char *redirect(const char *path) {
  return strncmp(path, "/sys/class/tty/pts/", 19) == 0 ? "/sys/class/tty/tty" : path;
}
int ioctl(int fd, unsigned long request, ...) {
  static int (*real)(int, unsigned long, ...);
  if (!real) real = (int (*)(int, unsigned long, ...))dlsym(RTLD_NEXT, "ioctl");
  va_list ap;
  va_start(ap, request);
  void *arg = va_arg(ap, void *);
  va_end(ap);
  int result = real(fd, request, arg);
  if (result < 0 && (errno == ENOTTY || errno == EINVAL) &&
      (request == TIOCMGET || request == TIOCMSET || request == TIOCMBIS || request == TIOCMBIC)) {
    if (request == TIOCMGET) *(int *)arg = 0;
    return 0;
  }
  return result;
}
int __lxstat(int version, const char *path, struct stat *info) {
  static int (*real)(int, const char *, struct stat *);
  if (!real) real = (int (*)(int, const char *, struct stat *))dlsym(RTLD_NEXT, "__lxstat");
  return real(version, redirect(path), info);
}
int lstat(const char *path, struct stat *info) {
  static int (*real)(const char *, struct stat *);
  if (!real) real = (int (*)(const char *, struct stat *))dlsym(RTLD_NEXT, "lstat");
  return real(redirect(path), info);
}
ssize_t readlink(const char *path, char *buffer, size_t size) {
  static ssize_t (*real)(const char *, char *, size_t);
  if (!real) real = (ssize_t (*)(const char *, char *, size_t))dlsym(RTLD_NEXT, "readlink");
  return real(redirect(path), buffer, size);
}
"""

PREFIXES = {"n": "1e-9", "\u00b5": "1e-6", "m": "1e-3", "k": "1e3", "M": "1e6"}
UNITS = ("V", "A", "\u2126", "F", "Hz", "%", "\u00b0C", "\u00b0F")  # sigrok-cli writes the ohm sign


class Sigrok:
    """sigrok-cli with the shim, and the serial driver of each meter model."""

    def __init__(self, workdir):
        shim = os.path.join(workdir, "pty-shim.so")
        source = os.path.join(workdir, "pty-shim.c")
        with open(source, "w") as f:
            f.write(SHIM_SOURCE)
        compiler = shutil.which("cc") or shutil.which("gcc") or shutil.which("clang")
        subprocess.run([compiler, "-shared", "-fPIC", "-O2", "-o", shim, source, "-ldl"], check=True)
        self.env = dict(os.environ, LD_PRELOAD=shim)
        listing = subprocess.run(["sigrok-cli", "-L"], capture_output=True, text=True, check=True).stdout
        self.drivers = {}
        for line in listing.splitlines():
            words = line.split()
            # The serial drivers of the meters are named "<maker>-vc820-ser" and so on.
            if words and words[0].endswith("-ser") and "-vc" in words[0]:
                self.drivers[words[0][:-4].rsplit("-", 1)[1].upper()] = words[0]

    def read(self, model, conn, samples=1, feed=None):
        """sigrok-cli's readings (the text after "P1: ") from the port conn; feed() keeps it busy."""
        driver = self.drivers.get(model)
        if driver is None:
            return ["no sigrok-cli driver for " + model]
        options = "conn=" + conn
        # The VC9X0 line is 2400 baud 7O1; a pseudo-terminal has no parity and stays at 8 bits, so
        # the driver is told 8N1. The characters are the same.
        if model.startswith("VC9"):
            options += ":serialcomm=2400/8n1"
        stop = threading.Event()

        def keep_feeding():
            while not stop.is_set():
                feed()
                stop.wait(0.02)
        feeder = threading.Thread(target=keep_feeding) if feed else None
        if feeder:
            feeder.start()
        try:
            result = subprocess.run(["sigrok-cli", "-d", driver + ":" + options, "--samples", str(samples)],
                                    capture_output=True, text=True, env=self.env, timeout=20)
            lines = [l[4:] for l in result.stdout.splitlines() if l.startswith("P1: ")]
            if not lines:
                lines = ["(nothing: " + (result.stderr.strip().splitlines() or ["no output"])[-1] + ")"]
        except subprocess.TimeoutExpired:
            lines = ["(nothing: sigrok-cli did not finish)"]
        finally:
            stop.set()
            if feeder:
                feeder.join()
        return lines

    def decode(self, model, frame):
        """What sigrok-cli reads from a frame sent again and again on a pseudo-terminal."""
        master, slave = os.openpty()
        try:
            tty.setraw(master)

            def feed():
                try:
                    os.write(master, frame)
                except OSError:
                    pass
            return self.read(model, os.ttyname(slave), 1, feed)[0]
        finally:
            os.close(master)
            os.close(slave)


def value_of(reading):
    """The value of a sigrok-cli reading such as "123.4 mV DC AUTO": a plain decimal, or 0L."""
    words = reading.split()
    if len(words) < 2:
        return None
    if words[0] == "inf":
        return "0L"
    try:
        number = decimal.Decimal(words[0])
    except decimal.InvalidOperation:
        return None
    unit = words[1]
    if unit not in UNITS and unit[:1] in PREFIXES and unit[1:] in UNITS:
        number *= decimal.Decimal(PREFIXES[unit[:1]])
    elif unit not in UNITS:
        return None
    text = "{:f}".format(number.normalize())
    return "0" if text in ("-0", "0") else text


def read_table(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if line.startswith("#") or not line.strip():
                rows.append((number, line, None))
            else:
                rows.append((number, line, line.rstrip("\n").split("\t")))
    return rows


def check_table(sigrok, path, write, jobs):
    rows = read_table(path)
    work = [(i, model, cells) for i, (_, _, cells) in enumerate(rows) if cells and cells[5] != "-"
            for model in cells[0].split(",")]
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        readings = list(pool.map(lambda w: sigrok.decode(w[1], bytes.fromhex(w[2][3])), work))
    failures = 0
    seen = {}
    for (i, model, cells), reading in zip(work, readings):
        number = rows[i][0]
        if write:
            if i in seen and seen[i] != reading:
                print("line %d: %s reads %r, another meter %r" % (number, model, reading, seen[i]))
                failures += 1
            seen[i] = reading
            cells[4], cells[5] = value_of(reading) or "?", reading
        elif reading != cells[5]:
            print("line %d (%s, %s, %s): sigrok-cli with the %s driver reads %r, the table says %r"
                  % (number, cells[1], cells[2], cells[3], model, reading, cells[5]))
            failures += 1
        elif value_of(reading) != cells[4]:
            print("line %d: the value %s is not what %r means" % (number, cells[4], reading))
            failures += 1
    if write:
        with open(path, "w", encoding="utf-8") as f:
            for _, line, cells in rows:
                f.write(line if cells is None else "\t".join(cells) + "\n")
    print("%d frames, %d readings by sigrok-cli, %d disagreements" % (len(set(w[0] for w in work)), len(work), failures))
    return failures


def check_instrument_sim(sigrok, program):
    failures = 0
    for model in ("VC820", "VC840", "VC920", "VC940", "VC960"):
        sim = subprocess.Popen([program, model.lower(), "--interval", "50"], stdout=subprocess.PIPE, text=True)
        try:
            port = sim.stdout.readline().strip()
            readings = sigrok.read(model, port, samples=3)
        finally:
            sim.terminate()
            sim.wait()
        values = [value_of(r) for r in readings]
        good = len(values) == 3 and all(v is not None and v != "0L" and abs(float(v)) <= 2.5 for v in values) \
            and all(r.split()[1] in ("V", "mV") and " DC" in r for r in readings)
        print("instrument-sim %s: %s" % (model.lower(), "; ".join(readings)))
        if not good:
            print("  sigrok-cli does not read volts DC between -2.5 and 2.5 from it")
            failures += 1
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("table", nargs="?")
    parser.add_argument("--write", action="store_true")
    parser.add_argument("--instrument-sim")
    parser.add_argument("--decode", nargs=2, metavar=("MODEL", "HEX"))
    parser.add_argument("--shim", metavar="FILE")
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()
    if not shutil.which("sigrok-cli") or not (shutil.which("cc") or shutil.which("gcc") or shutil.which("clang")):
        print("sigrok-cli or a C compiler is missing: the frame table is not checked against it")
        return SKIP
    with tempfile.TemporaryDirectory() as workdir:
        sigrok = Sigrok(workdir)
        if args.shim:
            shutil.copyfile(os.path.join(workdir, "pty-shim.so"), args.shim)
            return 0
        if args.decode:
            print(sigrok.decode(args.decode[0].upper(), bytes.fromhex(args.decode[1])))
            return 0
        if not args.table:
            parser.error("a table is needed")
        failures = check_table(sigrok, args.table, args.write, args.jobs)
        if args.instrument_sim:
            failures += check_instrument_sim(sigrok, args.instrument_sim)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
