# A thin front for CMake: the build itself lives in CMakeLists.txt.
BUILD ?= build
JOBS ?= $(shell nproc)
# The checked build of `make test`: Debug (assertions on) under the address and undefined-behaviour
# sanitizers, holding only the unit and window tests and what they start.
SANITIZE_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
BENCH_BUILD ?= build-bench
BENCH_PAIRS ?= 9
# Runs of the card that comes while the program runs, each with a minute of idling.
CARD_WATCH_RUNS ?= 2
# Pairs of copies of a 100 MB game onto a FUSE card, the program's against cp's.
CARD_COPY_PAIRS ?= 5
# Random user actions fed to the window by the soak, whose memory after them is compared with its
# memory after the first 1,000.
SOAK_EVENTS ?= 20000
PREFIX ?= /usr/local
# Which group of packages scripts/install-deps makes sure of; the targets below that need more
# than building and running ask for their group, before CMake looks for the tools.
DEPS = run
# ON in the builds that `make test` makes: there a warning fails the build. Left empty, a build
# keeps what it was configured with (warnings stay warnings in a fresh one).
WERROR =

.PHONY: all deps configure build sanitized run test install uninstall package screenshot screenshots assets \
	contact-sheet fuzz bench clean

all: build

deps:
	@scripts/install-deps $(DEPS)

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		$(if $(WERROR),-DZIR_WERROR=$(WERROR)) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/zir-eruvu

sanitized: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZIR_SANITIZE=ON \
		$(if $(WERROR),-DZIR_WERROR=$(WERROR)) >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target unit-tests

# Both builds, and every test: the unit and window tests under the sanitizers, then every test on
# the release build, ending with its summary. A warning, a sanitizer's finding or a fired assertion
# fails it. The builds share one pool of JOBS jobs, the release build first: its tests, mostly
# waiting on X servers and child processes, run while the sanitizer build compiles, their output
# kept until the end so that their summary is what `make test` prints last.
test: DEPS = test
test: WERROR = ON
test: deps
	@rm -f $(BUILD)/test-release.status $(BUILD)/test-release.log
	@$(MAKE) --no-print-directory -k -j $(JOBS) test-release test-sanitized WERROR=$(WERROR); \
	steps=$$?; \
	if [ -f $(BUILD)/test-release.log ]; then cat $(BUILD)/test-release.log; fi; \
	[ $$steps -eq 0 ] && [ "$$(cat $(BUILD)/test-release.status 2>/dev/null)" = 0 ]

# The steps of `make test`, for its parallel make only.
.PHONY: test-configure test-configure-sanitized test-build test-build-sanitized test-release \
	test-sanitized
test-configure:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIR_WERROR=$(WERROR) >/dev/null
test-configure-sanitized:
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZIR_SANITIZE=ON \
		-DZIR_WERROR=$(WERROR) >/dev/null
# The generated makefiles take their jobs from this make's pool.
test-build: test-configure
	+@$(MAKE) --no-print-directory -C $(BUILD) all
test-build-sanitized: test-configure-sanitized test-build
	+@$(MAKE) --no-print-directory -C $(SANITIZE_BUILD) unit-tests
test-release: test-build
	@echo "Running the release build's tests; their output follows the sanitizer build's tests."
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) \
		>test-release.log 2>&1; echo $$? >test-release.status
test-sanitized: test-build-sanitized
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen ctest -L unit --output-on-failure -j $(JOBS)

# Installs under PREFIX (DESTDIR=... stages it elsewhere, as packaging does); `make uninstall`
# with the same PREFIX and DESTDIR removes it again.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

uninstall:
	DESTDIR="$(DESTDIR)" cmake -DBUILD_DIR=$(BUILD) -DPREFIX="$(PREFIX)" -DDATADIR=share \
		-P packaging/Uninstall.cmake

# A Debian package of the program in $(BUILD), with its dependencies read from the binaries.
package: DEPS = package
package: build
	cd $(BUILD) && cpack -G DEB

# The README's screenshot of the window, taken from the real program under Xvfb.
screenshot: DEPS = test
screenshot: build
	scripts/screenshot $(BUILD)/zir-eruvu docs/screenshot.png

# Every picture of the README and the manual: the README's first one, and the five steps and the
# manual's pictures in docs/images/, taken from the real program under Xvfb with a FAT card image
# (root with FUSE; a plain folder elsewhere).
screenshots: DEPS = test
screenshots: build
	scripts/screenshot $(BUILD)/zir-eruvu docs/screenshot.png
	scripts/screenshots $(BUILD)/zir-eruvu docs/images

# Redraws the artwork in assets/ with our own drawing program.
assets: build
	$(BUILD)/draw-assets assets

# An enlarged sheet of every picture, for looking at the artwork.
contact-sheet: build
	$(BUILD)/draw-assets --contact-sheet $(BUILD)/contact-sheet.png
	@echo "Wrote $(BUILD)/contact-sheet.png"

# Fuzzes the menu file and JSON readers with libFuzzer and the sanitizers, FUZZ_SECONDS each.
fuzz: DEPS = fuzz
fuzz: deps
	@cmake -S fuzz -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	fuzz/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Times the start-up against a plain-Qt build of the same window, BENCH_PAIRS pairs of runs; then
# how soon a card mounted is shown, and what the window costs idling with a card; then the copy
# of a game onto a card against cp; last, the soak: whether the window's memory stays flat over
# SOAK_EVENTS random user actions. The copy's and the soak's programs are the program's own
# libraries, so they are built in $(BUILD), only here.
bench: DEPS = bench
bench: build
	@cmake -S bench -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS)
	@cmake --build $(BUILD) -j $(JOBS) --target card-copy soak drop-plan
	bench/run-bench $(BUILD)/zir-eruvu $(BENCH_BUILD)/plain-window \
		$(BENCH_BUILD)/paint-marker.so $(BENCH_PAIRS)
	bench/card-watch $(BUILD)/zir-eruvu $(CARD_WATCH_RUNS)
	bench/card-copy/run $(BUILD)/card-copy $(CARD_COPY_PAIRS)
	bench/soak/run $(BUILD)/soak $(SOAK_EVENTS)
	$(BUILD)/drop-plan

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
