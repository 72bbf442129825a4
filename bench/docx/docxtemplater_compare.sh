#!/bin/bash
# The whole Word report in process (word_bench) beside docxtemplater filling
# the same template with the same fields, in one run on one core. Run on
# demand, never from CTest: it installs docxtemplater and pizzip with npm
# into a temporary folder, which it removes.
#
#   bench/docx/docxtemplater_compare.sh BUILD_DIR [REPORTS]
#
# Environment: CORE (default 0) is the core both run on; RUNS (default 5)
# how many times the pair is measured; OUT the folder both write their
# reports into (default /dev/shm, a memory file system, else TMPDIR).
#
# docxtemplater reads the template, renders and writes the file; the
# program's report also copies the template, flushes the file to disk and
# renames it over the old one. On a memory file system the flush costs
# nothing; its cost on a disk is printed apart (BM_StageWrite: /1 with the
# flushes, /0 without), measured in the build folder.
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
reports=${2:-300}
core=${CORE:-0}
runs=${RUNS:-5}
out_root=${OUT:-/dev/shm}
[ -d "$out_root" ] && [ -w "$out_root" ] || out_root=${TMPDIR:-/tmp}
work=$(mktemp -d)
out=$(mktemp -d "$out_root/lemvara_compare.XXXXXX")
trap 'rm -rf "$work" "$out"' EXIT

npm install --silent --no-audit --no-fund --prefix "$work" docxtemplater pizzip >/dev/null
printf '[Lemvara]\r\n' > "$work/krov.lmv"
"$build/bin/lemvara-cli" --fields "$work/krov.lmv" > "$work/fields.txt"

cat > "$work/fill.js" <<'JS'
const fs = require("fs");
const PizZip = require("pizzip");
const Docxtemplater = require("docxtemplater");
const [template, fieldsFile, out, n] = process.argv.slice(2);
const data = {};
for (const line of fs.readFileSync(fieldsFile, "utf8").split("\n")) {
  const eq = line.indexOf("=");
  // The subscript marks (SO, SI) of a symbol are the program's own; XML
  // forbids them, so docxtemplater gets the same text without them.
  if (eq > 0) data[line.slice(0, eq)] = line.slice(eq + 1).replace(/[\x0E\x0F]/g, "");
}
const one = () => {
  const zip = new PizZip(fs.readFileSync(template));
  const doc = new Docxtemplater(zip, { paragraphLoop: true, linebreaks: true,
                                       nullGetter: () => "" });
  doc.render(data);
  fs.writeFileSync(out, zip.generate({ type: "nodebuffer", compression: "DEFLATE" }));
};
for (let i = 0; i < 20; ++i) one();  // warm the JIT up
const start = process.hrtime.bigint();
for (let i = 0; i < Number(n); ++i) one();
const ms = Number(process.hrtime.bigint() - start) / 1e6 / Number(n);
console.log(ms.toFixed(3));
JS

template="$build/bin/Lemvara_predlozak.docx"
echo "reports written into $out_root; core $core; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
ratios=()
for run in $(seq "$runs"); do
  dt=$(taskset -c "$core" node "$work/fill.js" "$template" "$work/fields.txt" "$out/dt.docx" \
         "$reports")
  ours=$(TMPDIR="$out" taskset -c "$core" "$build/bin/word_bench" \
           --benchmark_filter='^BM_CreateWordReport$' --benchmark_repetitions=5 \
           --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
           awk -F, '/_median"/ { print $3 }')
  ratio=$(awk -v a="$dt" -v b="$ours" 'BEGIN { printf "%.1f", a / b }')
  ratios+=("$ratio")
  printf 'run %d: docxtemplater %.3f ms, Lemvara %.3f ms (median of 5), ratio %s x\n' \
    "$run" "$dt" "$ours" "$ratio"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%s\n' "${ratios[@]}" | sort -n |
  awk '{ r[NR] = $1 } END { printf "ratio: median %.1f x, lowest %.1f x, highest %.1f x over %d runs\n", (NR % 2 ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2), r[1], r[NR], NR }'
echo "the atomic write alone, in $out and on the disk of the build folder:"
for folder in "$out" "$build"; do
  TMPDIR="$folder" taskset -c "$core" "$build/bin/word_bench" --benchmark_filter='^BM_StageWrite' \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null |
    awk -v f="$folder" '/_median/ { print "  " f ": " $1 " " $2 " " $3 }'
done
