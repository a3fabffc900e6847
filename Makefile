# Thin entry points; the scripts and CMake do the work.
BUILD ?= build
PREFIX ?= /usr/local

.PHONY: run test install uninstall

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

# DESTDIR is honoured as usual: make install PREFIX=/usr DESTDIR=/tmp/stage
install:
	@scripts/install-deps.sh run
	@cmake -S . -B $(BUILD) -G Ninja -DVESTREL_TESTS=OFF -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	@cmake --build $(BUILD) --target vestrel
	@cmake --install $(BUILD)

uninstall:
	@test -f $(BUILD)/install_manifest.txt || { echo "Nothing installed from $(BUILD)" >&2; exit 1; }
	@xargs -d '\n' rm -f -- < $(BUILD)/install_manifest.txt
	@echo "Removed the files listed in $(BUILD)/install_manifest.txt"
