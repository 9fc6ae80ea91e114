# Every target goes through scripts/ so the same steps run by hand, in CI and from make.
SHELL := /bin/bash
.PHONY: setup build run test backend bench

setup:
	@scripts/setup.sh

build: setup
	@scripts/build.sh

run: build
	@scripts/run.sh

test: build
	@scripts/test.sh

backend: build
	@scripts/backend.sh

bench: build
	@scripts/bench.sh
