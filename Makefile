# Thin entry points; the scripts and CMake do the work.
BUILD ?= build

.PHONY: run test deps build

deps:
	@scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G Ninja >/dev/null
	@cmake --build $(BUILD)
	@ln -sf $(BUILD)/compile_commands.json compile_commands.json

run: build
	@scripts/run.sh $(BUILD)/bin/vestrel

test: deps
	@scripts/test.sh
