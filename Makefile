# Menzar: the README's commands. Every target first runs the set-up step, so a fresh machine works.
JOBS      ?= $(shell nproc)
# Ninja: quiet output (no directory lines) and faster rebuilds than make's recursion.
CONFIG    := -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN      := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
TSAN      := -fsanitize=thread
FUZZ      := -fsanitize=address,undefined,fuzzer-no-link
FUZZ_SECS ?= 30
# A compiler cache, where the set-up step installed one, makes rebuilds and the extra build trees cheap.
CONFIG    += $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
# Warnings are errors in the trees the project tests; the packages build with them off, so that a
# newer compiler's new warning never stops a release. A tree configured otherwise keeps its setting,
# off unless told.
WERROR    ?= ON
# configure DIR OPTIONS: CMake's configure step, quiet.
configure = bash scripts/configure.sh . $(1) $(CONFIG) $(2)

.PHONY: all setup build run test package sanitize bench fuzz mutants format clean windows test-windows package-windows

all: build

setup:
	@bash scripts/setup.sh test

build: setup
	$(call configure,build,-DMENZAR_GUI=ON -DMENZAR_TESTS=ON -DMENZAR_WERROR=$(WERROR))
	cmake --build build -j $(JOBS)

# Only what the program needs: its packages, its target, no tests.
run:
	@bash scripts/setup.sh run
	@$(call configure,build,-DMENZAR_GUI=ON -DMENZAR_TESTS=OFF --log-level=WARNING)
	@cmake --build build -j $(JOBS) --target menzar
	./build/menzar

test: build
	cd build && ctest --output-on-failure -j $(JOBS)

# build/menzar{,-convert,-search}_<version>+1_amd64.deb, from the built tree.
package: WERROR := OFF
package: build
	cd build && cpack -G DEB

sanitize: setup
	$(call configure,build-asan,-DMENZAR_GUI=ON -DMENZAR_HARDEN=OFF -DMENZAR_WERROR=ON \
	  -DCMAKE_CXX_FLAGS="$(ASAN)")
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)
	$(call configure,build-tsan,-DMENZAR_GUI=OFF -DMENZAR_HARDEN=OFF -DMENZAR_WERROR=ON \
	  -DCMAKE_CXX_FLAGS="$(TSAN)")
	cmake --build build-tsan -j $(JOBS) --target menzar_concurrency_tests
	cd build-tsan && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -L concurrency

bench: setup
	$(call configure,build,-DMENZAR_BENCH=ON)
	cmake --build build -j $(JOBS)
	cd build && for b in bench/bench_*; do [ -x "$$b" ] && "./$$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; done
	bash bench/startup.sh build/menzar
	bash bench/cli.sh build/menzar-convert
	bash bench/batch.sh build/menzar-convert
	bash bench/batch-units.sh build/menzar-convert
	[ ! -f build-windows/menzar.exe ] || bash bench/startup-windows.sh

fuzz: setup
	$(call configure,build-fuzz,-DMENZAR_FUZZ=ON -DMENZAR_GUI=OFF -DMENZAR_HARDEN=OFF -DMENZAR_WERROR=ON \
	  -DCMAKE_CXX_COMPILER=clang++-16 -DCMAKE_CXX_FLAGS="$(FUZZ)")
	cmake --build build-fuzz -j $(JOBS)
	cd build-fuzz && for f in tests/fuzz/fuzz_*; do [ -x "$$f" ] && "./$$f" -max_total_time=$(FUZZ_SECS) -rss_limit_mb=2048 || exit 1; done

# Windows: cross-compiled with MinGW-w64, tested under Wine in a throw-away prefix and X server.
WINDOWS   := -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DMENZAR_GUI=ON
VERSION   := $(shell sed -n '/^project/s/.*VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
WIN_ZIP   := menzar-$(VERSION)-windows-x86_64.zip
WIN_MSI   := menzar-$(VERSION)-x64.msi

windows: setup
	$(call configure,build-windows,$(WINDOWS) -DMENZAR_WERROR=$(WERROR))
	cmake --build build-windows -j $(JOBS)

test-windows: windows
	scripts/wine-session.sh ctest --test-dir build-windows --output-on-failure -j $(JOBS)

# The zip and the installer need the two programs only: no test is built for them.
package-windows: setup
	$(call configure,build-windows,$(WINDOWS) -DMENZAR_WERROR=OFF)
	cmake --build build-windows -j $(JOBS) --target menzar_packages
	cp build-windows/$(WIN_ZIP) build-windows/$(WIN_MSI) .

# Each patch under tests/mutants/ is a fault that the tests it names must catch: applied to a clean
# copy of the committed tree in build-mutants/, built, tested; fails when a fault lives.
mutants: setup
	CONFIG="$(CONFIG)" WINDOWS="$(WINDOWS)" JOBS=$(JOBS) scripts/mutants.sh

format:
	clang-format -i $$(git ls-files '*.h' '*.cpp')

clean:
	rm -rf build build-asan build-tsan build-fuzz build-windows build-mutants
