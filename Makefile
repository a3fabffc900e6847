# Thin entry points; the scripts and CMake do the work.
BUILD ?= build
PREFIX ?= /usr/local

.PHONY: run test check install uninstall

# The game alone: no tests, benchmarks or fuzz targets; and first of all, a display to show it on.
run:
	@scripts/run.sh --check-display
	@scripts/install-deps.sh run
	@cmake -S . -B $(BUILD) -G Ninja -DVESTREL_TESTS=OFF >/dev/null
	@cmake --build $(BUILD) --target vestrel
	@scripts/run.sh $(BUILD)/bin/vestrel

test:
	@scripts/install-deps.sh test
	@scripts/test.sh

# The quick loop: the build, the unit and integration tests and the style checks, names only in
# the changed sources; no end-to-end tests and no sanitizer pass.
check:
	@scripts/install-deps.sh test
	@scripts/test.sh --quick

# DESTDIR is honoured as usual: make install PREFIX=/usr DESTDIR=/tmp/stage. A build folder that
# is configured already keeps its own generator.
install:
	@scripts/install-deps.sh run
	@cmake -S . -B $(BUILD) $(if $(wildcard $(BUILD)/CMakeCache.txt),,-G Ninja) -DVESTREL_TESTS=OFF \
	  -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	@cmake --build $(BUILD) --target vestrel
	@cmake --install $(BUILD)

# What the last install from $(BUILD) put in place, under the DESTDIR it went to.
uninstall:
	@scripts/uninstall.sh $(BUILD)
