# make test        install what is missing, build, run every test
# make test-asan   the same under AddressSanitizer and UndefinedBehaviorSanitizer
# make run         build and run the system's main job
# make fuzz        build the fuzz targets (clang) and run each for FUZZ_SECONDS (default 60); fails on a finding
# make test-tsan   the concurrency tests under ThreadSanitizer (clang)
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
TSAN_BUILD ?= build-tsan
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
CMAKE_FLAGS ?=
# The tests that run several threads at once.
TSAN_TESTS ?= ConcurrentCallsMatchSerialCalls|CallsOnSeveralThreadsAgree|ParsesOnManyThreadsAtOnce|CallsOnEverySlotAtOnceFinish|RunsBesideSlotCallsAndAReconfiguration|FreesTheSlotOnEveryWayOut|ThreadsConvertingAtOnceGetWhatOneThreadGets

.PHONY: deps build test asan-build test-asan fuzz-build fuzz tsan-build test-tsan run bench clean

deps:
	scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

asan-build: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQVT_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)

test-asan: asan-build
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

fuzz-build: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQVT_FUZZ=ON $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets

fuzz: fuzz-build
	scripts/fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_JOBS)

tsan-build: deps
	CC=clang CXX=clang++ cmake -S . -B $(TSAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQVT_TSAN=ON $(CMAKE_FLAGS)
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target engine_jk_test engine_kj_test platform_test kgen_test lexcut_test HanMod Lexcut jkmain

test-tsan: tsan-build
	cd $(TSAN_BUILD) && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j $(JOBS) -R '$(TSAN_TESTS)'

run: build
	scripts/run-main $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(TSAN_BUILD)
