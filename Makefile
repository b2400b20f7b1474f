# Tessera: every set-up step a player or contributor needs goes through here.
# `make play` builds a release and starts the game; `make test` builds with
# sanitizers and runs every test. Both install missing Debian packages first.

SHELL := /bin/bash
PACKAGES := $(shell sed -e 's/\#.*//' -e '/^[[:space:]]*$$/d' apt-packages.txt)
# The web build's own: only `make web` and `make test-web` install them.
WEB_PACKAGES := $(shell sed -e 's/\#.*//' -e '/^[[:space:]]*$$/d' web/apt-packages.txt)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc)
# Extra cache settings for the configure step (CI passes -DTESSERA_WERROR=ON).
CMAKE_ARGS ?=
# The native builds compile through ccache, so a second build of the same
# sources (another clone, a CI run after the last) takes its objects from the
# cache instead of the compiler. Paths are taken relative to the clone, and
# the precompiled headers' defines and time macros are what they are.
LAUNCHER := -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := true
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
GAME_ARGS ?=
# The sanitizer build's header check compiles the headers changed since this
# commit (and their includers); `make header-check` compiles every one.
HEADER_CHECK_BASE ?= $(shell git merge-base HEAD main 2>/dev/null || git merge-base HEAD origin/main 2>/dev/null)
HEADER_CHECK_ONLY = $(shell .ci/changed-headers $(HEADER_CHECK_BASE))

.PHONY: deps web-deps play test monkey web serve-web test-web build-release build-asan build-debug bench bot-compare startup fuzz format lint clean

# Installs the missing packages of the list $(1).
define install_missing
	@missing=$$(for p in $(1); do \
	    dpkg-query -W -f='$${Status}\n' "$$p" 2>/dev/null | grep -q '^install ok installed$$' || echo "$$p"; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "tessera: installing missing Debian packages:" $$missing; \
	  apt_waiting() { \
	    for try in $$(seq 120); do \
	      { error=$$(DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get -o DPkg::Lock::Timeout=600 "$$@" 2>&1 1>&3); } 3>&1 && return 0; \
	      grep -q 'Could not get lock' <<<"$$error" || { echo "$$error" >&2; return 1; }; \
	      [ "$$try" != 1 ] || echo "tessera: another apt is running; waiting for it to finish"; \
	      sleep 5; \
	    done; echo "$$error" >&2; return 1; }; \
	  apt_waiting update -qq && \
	  apt_waiting install -y -qq --no-install-recommends $$missing; \
	else \
	  echo "tessera: all Debian packages present"; \
	fi
endef

deps:
	$(call install_missing,$(PACKAGES))

# npm comes with the machine's Node.js; Debian's npm only where there is none.
web-deps: deps
	$(call install_missing,$(WEB_PACKAGES) $(if $(shell command -v npm),,npm))

build-release: deps
	cmake --preset release $(LAUNCHER) $(CMAKE_ARGS)
	cmake --build --preset release -j $(JOBS)

build-debug: deps
	cmake --preset debug $(LAUNCHER) $(CMAKE_ARGS)
	cmake --build --preset debug -j $(JOBS)

build-asan: deps
	cmake --preset asan $(LAUNCHER) $(CMAKE_ARGS) "-DTESSERA_HEADER_CHECK_ONLY=$(HEADER_CHECK_ONLY)"
	cmake --build --preset asan -j $(JOBS)

play: build-release
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "tessera: no display found (DISPLAY and WAYLAND_DISPLAY are unset)."; \
	  echo "  Run it headless:      build/release/app/tessera --headless --frames 600"; \
	  echo "  Or in a virtual X:    xvfb-run -s '-screen 0 1080x1920x24' build/release/app/tessera"; \
	  exit 1; \
	fi
	build/release/app/tessera $(GAME_ARGS)

test: build-asan
	ctest --preset asan -j $(JOBS)

# The board's monkey test at length: MONKEY_SEEDS games of MONKEY_SECONDS of game time each,
# split over JOBS processes; each one's log is in build/asan/monkey-N.log.
MONKEY_SEEDS ?= 40
MONKEY_SECONDS ?= 300
monkey: build-asan
	@pids=(); for shard in $$(seq 0 $$(($(JOBS) - 1))); do \
	  GTEST_TOTAL_SHARDS=$(JOBS) GTEST_SHARD_INDEX=$$shard SDL_AUDIODRIVER=dummy \
	  TESSERA_MONKEY_SEEDS=$(MONKEY_SEEDS) TESSERA_MONKEY_SECONDS=$(MONKEY_SECONDS) \
	  build/asan/tests/tessera-game-tests --gtest_filter='Seeds/GameViewMonkey.*' >build/asan/monkey-$$shard.log 2>&1 & pids+=($$!); \
	done; failed=0; for pid in "$${pids[@]}"; do wait $$pid || failed=1; done; \
	grep -h -A3 -e '^seed [0-9]*:' build/asan/monkey-*.log || true; \
	grep -h -e '^\[  PASSED  \]' -e '^\[  FAILED  \] [0-9]' build/asan/monkey-*.log; exit $$failed

# The game as a web page in build/web/: the libraries come from web/build-libraries.sh, cached
# outside the build folder, then the same tree is built with Emscripten.
web: web-deps
	@prefix=$$(web/build-libraries.sh $(JOBS) | tail -n 1) && \
	  cmake --preset web -DTESSERA_WEB_PREFIX="$$prefix" $(CMAKE_ARGS) && \
	  cmake --build --preset web -j $(JOBS)
	@echo "tessera: the page is in build/web/ (serve it compressed with make serve-web)"

# The page served as it should be (compressed, with caching headers) on http://127.0.0.1:8080/.
serve-web: web
	node web/serve.mjs --site build/web $(if $(PORT),--port $(PORT))

# The page in headless Chromium: loads, draws, drags with mouse and finger, saves, works offline.
test-web: web
	@cd web && { [ -d node_modules/playwright-core ] && [ node_modules/.package-lock.json -nt package-lock.json ]; } || npm ci --no-audit --no-fund
	node web/test/test-web.mjs --site build/web --out build/web-test
	node web/test/a11y.mjs --site build/web --out build/web-test
	node web/test/lighthouse.mjs --site build/web --out build/web-test

bench: build-release
	@for b in build/release/bench/tessera-bench-*; do echo "== $$b"; "$$b" --benchmark_min_time=0.2; done

# Two bots played on the same endless seeds, game for game, and the difference of their survival with
# its bootstrap interval; it stops early once the difference is clear. A and B are tessera-sim bots
# with their settings (ceiling:depth=2:weights=FILE); at most SIM_JOBS games run at once.
A ?= strong
B ?= ceiling
GAMES ?= 2000
SEED ?= 7000
SIM_JOBS ?= 4
SIM_ARGS ?=
bot-compare: deps
	cmake --preset release $(LAUNCHER) $(CMAKE_ARGS)
	cmake --build --preset release -j $(JOBS) --target tessera-sim
	build/release/tools/sim/tessera-sim -q -b $(A) --versus $(B) -n $(GAMES) -s $(SEED) -j $(SIM_JOBS) $(SIM_ARGS)

# Time to the first frame of the menu in a real window under Xvfb, min, median and max of several
# runs per case; STARTUP_BASELINE=path/to/another/tessera runs that one in turn, side by side.
STARTUP_BASELINE ?=
startup: build-release
	xvfb-run -a -s '-screen 0 1080x1920x24' python3 tools/startup_time.py build/release/app/tessera $(STARTUP_BASELINE)

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS) --target tessera-fuzzers
	@echo "tessera: fuzzers are in build/fuzz/tests/fuzz/ (run one with a corpus folder, e.g. -max_total_time=60)"

format: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

lint: build-debug
	git ls-files '*.cpp' | grep -v '^tests/fuzz/' | xargs clang-tidy -p build/debug --quiet

clean:
	rm -rf build

# ---- Shipping and CI's strictness (package, package-check, release-tests, fuzz-smoke,
# format-check, header-check) -------------------------------------------------------

.PHONY: package package-check release-tests fuzz-smoke format-check header-check

# The Debian package of the release build: build/release/tessera_<version>_<arch>.deb.
package: build-release
	cmake --build --preset release --target package

# The package unpacked into a root of its own, its game played from another folder, lintian.
package-check: package
	.ci/check-package build/release/tessera_*.deb

# The rules and game tests once more, optimised without sanitizers as the player's build is:
# what -O3 and NDEBUG change (inlining, aliasing, uninitialised reads) shows here.
release-tests: build-release
	cmake --build --preset release -j $(JOBS) --target tessera-rules-tests tessera-game-tests
	ctest --preset release-rules -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS on its seed corpus (the list is tests/fuzz/CMakeLists.txt's).
FUZZ_SECONDS ?= 15
fuzz-smoke: deps
	cmake --preset fuzz -DTESSERA_FUZZ_SECONDS=$(FUZZ_SECONDS) $(LAUNCHER)
	cmake --build --preset fuzz -j $(JOBS) --target tessera-fuzz-smoke

# Every C++ file against the repository's .clang-format, changing nothing.
format-check: deps
	git ls-files '*.cpp' '*.h' | xargs -P $(JOBS) -n 40 clang-format --dry-run -Werror

# Every header compiled on its own (`make test` and CI check only the headers
# changed since the merge base with main, see HEADER_CHECK_BASE).
header-check: deps
	cmake --preset asan $(LAUNCHER) $(CMAKE_ARGS) -DTESSERA_HEADER_CHECK_ONLY=
	cmake --build --preset asan -j $(JOBS)
