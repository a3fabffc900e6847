# Thin entry points; the scripts and CMake do the work.
BUILD ?= build

.PHONY: run test deps build

deps:
	@scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G Ninja >/dev/null
	@cmake --build $(BUILD)

run: build
	@scripts/run.sh $(BUILD)/bin/vestrel

test: deps
	@scripts/test.sh
