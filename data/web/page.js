// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program on the page: checks what the browser needs, shows the
// loading line while testek.wasm arrives, hands the canvas to Qt's loader,
// and shows the page that says the program has ended once the pupil leaves
// it.
'use strict';

(function () {
    const wasmBytes = @WASM_SIZE@;
    const status = document.getElementById('status');
    const loading = document.getElementById('loading');
    const progress = document.getElementById('progress');
    const canvas = document.getElementById('screen');
    const ended = document.getElementById('ended');

    function fail(id) {
        loading.hidden = true;
        progress.hidden = true;
        canvas.hidden = true;
        document.getElementById(id).hidden = false;
        status.hidden = false;
    }

    function webGL() {
        try {
            const probe = document.createElement('canvas');
            return !!(window.WebGLRenderingContext && (probe.getContext('webgl') || probe.getContext('experimental-webgl')));
        } catch (e) {
            return false;
        }
    }

    if (typeof WebAssembly !== 'object') {
        fail('no-webassembly');
        return;
    }
    if (!webGL()) {
        fail('no-webgl');
        return;
    }

    // The files are kept for offline use; only where the page is its own
    // origin's (https, or a local server).
    if ('serviceWorker' in navigator && window.isSecureContext)
        navigator.serviceWorker.register('service-worker.js').catch(() => {});

    // Qt's loader fetches the program; its bytes are counted as they come,
    // whatever encoding the server sends them in.
    const fetchFile = window.fetch.bind(window);
    window.fetch = function (resource, options) {
        return fetchFile(resource, options).then((response) => {
            if (!String(resource).endsWith('testek.wasm') || !response.ok || !response.body)
                return response;
            const reader = response.body.getReader();
            let received = 0;
            const counted = new ReadableStream({
                pull(controller) {
                    return reader.read().then(({done, value}) => {
                        if (done) {
                            controller.close();
                            return;
                        }
                        received += value.byteLength;
                        const percent = Math.min(100, Math.floor(received * 100 / wasmBytes));
                        progress.value = percent;
                        loading.textContent = 'A program betöltése… ' + percent + '%';
                        controller.enqueue(value);
                    });
                },
            });
            return new Response(counted, {headers: {'Content-Type': 'application/wasm'}});
        });
    };

    // The program's own keys: Ctrl+plus, Ctrl+minus and Ctrl+0 zoom its
    // screens, not the page; Ctrl+P is the program's, not the browser's
    // printing of the page.
    window.addEventListener('keydown', (event) => {
        if ((event.ctrlKey || event.metaKey) && ['+', '=', '-', '0', 'p'].includes(event.key))
            event.preventDefault();
    }, true);

    // The pupil has ended the program.
    window.testekEnded = function () {
        canvas.hidden = true;
        status.hidden = true;
        ended.hidden = false;
        document.getElementById('again').focus();
    };

    function showCanvas() {
        status.hidden = true;
        canvas.hidden = false;
        canvas.focus();
    }
    canvas.addEventListener('pointerdown', () => canvas.focus());

    const loader = QtLoader({
        canvasElements: [canvas],
        showLoader: function () {
            status.hidden = false;
        },
        showCanvas: showCanvas,
        showError: function () {
            fail('failed');
        },
        // The program ends through testekEnded(); an exit is a failure.
        showExit: function () {
            fail('failed');
        },
    });
    loader.loadEmscriptenModule('testek');
})();
