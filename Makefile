# A thin front for CMake: the build itself lives in CMakeLists.txt.
BUILD ?= build
JOBS ?= $(shell nproc)
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
BENCH_BUILD ?= build-bench
BENCH_PAIRS ?= 9

.PHONY: all deps configure build run test assets contact-sheet fuzz bench clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/zir-eruvu

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Redraws the artwork in assets/ with our own drawing program.
assets: build
	$(BUILD)/draw-assets assets

# An enlarged sheet of every picture, for looking at the artwork.
contact-sheet: build
	$(BUILD)/draw-assets --contact-sheet $(BUILD)/contact-sheet.png
	@echo "Wrote $(BUILD)/contact-sheet.png"

# Fuzzes the menu file and JSON readers with libFuzzer and the sanitizers, FUZZ_SECONDS each.
fuzz: deps
	@cmake -S fuzz -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	fuzz/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Times the start-up against a plain-Qt build of the same window, BENCH_PAIRS pairs of runs.
bench: build
	@cmake -S bench -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS)
	bench/run-bench $(BUILD)/zir-eruvu $(BENCH_BUILD)/plain-window \
		$(BENCH_BUILD)/paint-marker.so $(BENCH_PAIRS)

clean:
	rm -rf $(BUILD)
