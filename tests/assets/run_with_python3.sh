#!/bin/sh
# Runs a Python script with python3, or exits 77 (reported by CTest as skipped) when there is none.
command -v python3 >/dev/null 2>&1 || { echo "python3 not found: skipped"; exit 77; }
exec python3 "$@"
