# Two entry points: `make run` and `make test`. Both install what is missing first.
# `make bench` times the main road on office-sized databases (docs/performance.md).
BUILD ?= build
JOBS ?= $(shell nproc)
# Where `make run` keeps the program with its settings and data: outside the
# build folder, so `make clean` and a rebuild never touch an office's database.
RUN ?= run

.PHONY: run test bench build program setup clean

setup:
	./scripts/setup.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The program alone (what `make run` needs).
program: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target tavelka

# Everything: the program, the tests and the benchmarks.
build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# Copies the program into $(RUN) and starts it there. The shipped templates are
# copied only where $(RUN) has none of that name, so an office's own survive.
run: program
	mkdir -p $(RUN)/DataAplikasi
	cp $(BUILD)/tavelka $(RUN)/tavelka
	cp -rn DataAplikasi/. $(RUN)/DataAplikasi/
	cd $(RUN) && ./tavelka

test: build
	./scripts/test.sh $(BUILD)

# Not part of `make test`: generates the databases once (kept in bench-data/),
# then times every operation on SQLite and on a throwaway PostgreSQL server.
bench: build
	./scripts/bench.sh $(BUILD)

clean:
	rm -rf $(BUILD)
