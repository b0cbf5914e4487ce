# The two commands of the README: `make run` and `make test`. Both install what is missing first.
BUILD ?= build
# Looked up when a recipe runs, so that a ninja that `deps` has just installed is used.
GENERATOR = $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
JOBS ?= $(shell nproc)
# Object files cached by ccache serve every clone of the project: paths below the clone are hashed
# relative to it, and the build folder's absolute path is left out.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

.PHONY: deps configure build programm run test bench sanitize install package clean

deps:
	@scripts/install-deps

configure: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# What the window needs: the program with its help pages and the sensor library; no tests or
# benchmarks.
programm: configure
	@cmake --build $(BUILD) -j $(JOBS) --target simulation hilfe tavolix

run: programm
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	  echo "make run: no display found (DISPLAY is not set); start it on a desktop, or as: xvfb-run -a make run"; \
	  exit 1; \
	fi
	@$(BUILD)/app/simulation $(wildcard examples/Beispiel.SML)

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 300

# Runs every benchmark; fails when one of them fails (its variants computed different results).
bench: build
	@status=0; for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] || continue; "$$b" || status=1; done; exit $$status

# The same suite built with AddressSanitizer and UndefinedBehaviorSanitizer in a build folder of its own
# (leaks of the libraries listed in tests/sanitize/leaks.supp are not counted).
sanitize: deps
	@test -f build-asan/CMakeCache.txt || cmake -S . -B build-asan $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DSIM_SANITIZE=address,undefined \
	  -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/leaks.supp ctest --output-on-failure -j $(JOBS) --timeout 600

# Installs the program, its help pages and examples, desktop entry, icon, MIME type, manual page, the
# library and the simulators below PREFIX; DESTDIR (for a staged install) is honoured.
PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian packages simulation, libtavolix1 and libtavolix-dev in $(BUILD)/pakete.
package: build
	@cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) build-asan build-tsan build-fuzz
