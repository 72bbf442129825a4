#!/bin/bash
# The whole Word report in process (word_bench) beside docxtemplater filling
# the same template with the same fields, in one run on one core. Run on
# demand, never from CTest: it installs docxtemplater and pizzip with npm
# into a temporary folder, which it removes.
#
#   bench/docx/docxtemplater_compare.sh BUILD_DIR [REPORTS]
#
# docxtemplater reads the template, renders and writes the file; the
# program's report also copies the template, flushes the file to disk and
# renames it over the old one.
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
reports=${2:-300}
core=${CORE:-0}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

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
dt=$(taskset -c "$core" node "$work/fill.js" "$template" "$work/fields.txt" "$work/dt.docx" "$reports")
ours=$(taskset -c "$core" "$build/bin/word_bench" --benchmark_filter='^BM_CreateWordReport$' \
         --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
         --benchmark_format=csv 2>/dev/null | awk -F, '/_median"/ { print $3 }')
echo "docxtemplater: $dt ms a report"
echo "Lemvara:       $ours ms a report (median of 5, wall time)"
awk -v a="$dt" -v b="$ours" 'BEGIN { printf "ratio:         %.1f x\n", a / b }'
