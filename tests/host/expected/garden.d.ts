// Declarations of the script namespace of qdxhost, written by qdxhost --dts.
// Scripts see its namespaces as globals; as a module, it exports the top-level ones.
/** The brand of the library's strong types: no plain object has it. */
declare const qdxType: unique symbol;
declare global {
    namespace App {
        /**
         * Announces that the next command must fail with one of the messages; "*" stands for any message.
         * @param messages The expected message, or an array of them; blanks and line breaks do not count.
         * @param options The options object, {@link expectFailure.Options}: optional arguments, and the outputs after the call.
         */
        function expectFailure(messages: string | string[], options?: expectFailure.Options): void;
        /**
         * Announces that the next command must fail with one of the messages; "*" stands for any message.
         * @param messages The expected message, or an array of them; blanks and line breaks do not count.
         * @param trapType EFAIL (the default): a success is an error; ETRAP: a success is accepted.
         *   One of {@link expectFailure.trapTypeValues}: EFAIL (0), ETRAP (1).
         * @param options The options object, {@link expectFailure.Options}: optional arguments, and the outputs after the call.
         */
        function expectFailure(messages: string | string[], trapType?: expectFailure.TrapType, options?: expectFailure.Options): void;
        /**
         * Returns one of the background colours, or null when it is not set.
         * @param which Which background colour: 1 or 2.
         * @returns The colour, or null.
         */
        function getBackgroundColor(which: number): QDX.Color24 | null;
        /**
         * Returns the default edge alpha (0 to 255), or null when it is not set.
         * @returns The value, or null.
         */
        function getDefaultEdgeAlpha(): number | null;
        /**
         * Returns the default edge colour, or null when it is not set.
         * @returns The value, or null.
         */
        function getDefaultEdgeColor(): QDX.Color24 | null;
        /**
         * Returns the default face alpha (0 to 255), or null when it is not set.
         * @returns The value, or null.
         */
        function getDefaultFaceAlpha(): number | null;
        /**
         * Returns the default face colour, or null when it is not set.
         * @returns The value, or null.
         */
        function getDefaultFaceColor(): QDX.Color24 | null;
        /**
         * Returns the default input directory, or null when it is not set.
         * @returns The value, or null.
         */
        function getDefaultInputDirectory(): string | null;
        /**
         * Returns the default output directory, or null when it is not set.
         * @returns The value, or null.
         */
        function getDefaultOutputDirectory(): string | null;
        /**
         * Returns the default colour of tessellation edges, or null when it is not set.
         * @returns The value, or null.
         */
        function getDefaultTessEdgeColor(): QDX.Color24 | null;
        /**
         * Returns the default vertex alpha (0 to 255), or null when it is not set.
         * @returns The value, or null.
         */
        function getDefaultVertexAlpha(): number | null;
        /**
         * Returns the default vertex colour, or null when it is not set.
         * @returns The value, or null.
         */
        function getDefaultVertexColor(): QDX.Color24 | null;
        /**
         * Sets one of the background colours; null makes it not set.
         * @param which Which background colour: 1 or 2.
         * @param color The new colour, or null.
         */
        function setBackgroundColor(which: number, color: QDX.Color24 | null): void;
        /**
         * Sets the default edge alpha (0 to 255); null makes it not set.
         * @param alpha The new value, or null.
         */
        function setDefaultEdgeAlpha(alpha: number | null): void;
        /**
         * Sets the default edge colour; null makes it not set.
         * @param color The new value, or null.
         */
        function setDefaultEdgeColor(color: QDX.Color24 | null): void;
        /**
         * Sets the default face alpha (0 to 255); null makes it not set.
         * @param alpha The new value, or null.
         */
        function setDefaultFaceAlpha(alpha: number | null): void;
        /**
         * Sets the default face colour; null makes it not set.
         * @param color The new value, or null.
         */
        function setDefaultFaceColor(color: QDX.Color24 | null): void;
        /**
         * Sets the default input directory; null makes it not set.
         * @param directory The new value, or null.
         */
        function setDefaultInputDirectory(directory: string | null): void;
        /**
         * Sets the default output directory; null makes it not set.
         * @param directory The new value, or null.
         */
        function setDefaultOutputDirectory(directory: string | null): void;
        /**
         * Sets the default colour of tessellation edges; null makes it not set.
         * @param color The new value, or null.
         */
        function setDefaultTessEdgeColor(color: QDX.Color24 | null): void;
        /**
         * Sets the default vertex alpha (0 to 255); null makes it not set.
         * @param alpha The new value, or null.
         */
        function setDefaultVertexAlpha(alpha: number | null): void;
        /**
         * Sets the default vertex colour; null makes it not set.
         * @param color The new value, or null.
         */
        function setDefaultVertexColor(color: QDX.Color24 | null): void;
        /** Writes String() of each value, joined by blanks, as one line of the script's output. */
        function print(...values: any[]): void;
        /**
         * Returns the help text of an extension.
         * @param name The extension's full name.
         * @returns Its help text, or a hint when no extension has the name.
         */
        function help(name: string): string;
        /**
         * Returns the dump text of a value of a strong type; other values are refused.
         * @param value The value.
         */
        function dump(value: any): string;
        /**
         * Checks a result when a journal of calls is replayed; throws unless they are the same.
         * @param actual What the call returned, or the options object it wrote its outputs into.
         * @param expected What the journal recorded: a value of a strong type as its dump text, an object
         * by the properties it lists.
         */
        function expectResult(actual: any, expected: any): void;
        namespace Color {
            /**
             * Creates a colour from its red, green and blue channels.
             * @param red The red channel, 0 to 255.
             * @param green The green channel, 0 to 255.
             * @param blue The blue channel, 0 to 255.
             * @returns The colour.
             */
            function createRGB(red: number, green: number, blue: number): QDX.Color24;
            const BLACK: QDX.Color24;
            const WHITE: QDX.Color24;
            const RED: QDX.Color24;
            const GREEN: QDX.Color24;
            const BLUE: QDX.Color24;
            const YELLOW: QDX.Color24;
            const CYAN: QDX.Color24;
            const MAGENTA: QDX.Color24;
            namespace Docs {
                const GREEN_FACE_TRANSPARENT: QDX.Color24;
                const GREEN_FACE: QDX.Color24;
                const GREEN_EDGE: QDX.Color24;
                const GOLD_FACE_TRANSPARENT: QDX.Color24;
                const GOLD_FACE: QDX.Color24;
                const GOLD_EDGE: QDX.Color24;
                const BLUE_FACE_TRANSPARENT: QDX.Color24;
                const BLUE_FACE: QDX.Color24;
                const BLUE_EDGE: QDX.Color24;
                const GREY: QDX.Color24;
                const GREY_TRANSPARENT: QDX.Color24;
                const RED_HIGHLIGHT: QDX.Color24;
                function setColorScheme(iColorScheme: "green" | "blue" | "gold" | "grey", iUseTransparency?: boolean): void;
            }
        }
        namespace expectFailure {
            /** The options object of expectFailure: its optional properties, and the output values after a call. */
            interface Options {
                /**
                 * EFAIL (the default): a success is an error; ETRAP: a success is accepted.
                 * One of {@link expectFailure.trapTypeValues}: EFAIL (0), ETRAP (1).
                 * Input.
                 */
                trapType?: expectFailure.TrapType;
            }
            /** Creates an empty options object of expectFailure. */
            function createOptions(): Options;
            /** The values of trapType. One of {@link expectFailure.trapTypeValues}: EFAIL (0), ETRAP (1). */
            type TrapType = 0 | 1;
            /** The values of trapType by name, each of type {@link TrapType}. */
            const trapTypeValues: { readonly EFAIL: 0; readonly ETRAP: 1 };
        }
    }
    namespace Garden {
        /**
         * Makes a bed.
         * @param name The bed's name.
         * @param plants How many plants grow in it.
         * @returns A garden bed.
         */
        function bed(name: string, plants: number): QDX.GardenBed;
        /**
         * Waters a bed.
         * @param bed The bed to water.
         * @returns What was watered.
         */
        function water(bed: QDX.GardenBed): string;
    }
    namespace View {
        /**
         * Returns the state of the headless view, one item a line.
         * @returns The state as text.
         */
        function describe(): string;
        /** Draws the active view again. */
        function rerender(): void;
    }
    interface SymbolConstructor {}
    namespace QDX {
        /**
         * On Node (qdx.node, qdxnode.js), `value[Symbol.dispose]()`, which `using` calls, releases the native
         * value at once; the object holds nothing afterwards. qdxhost (Duktape) has no such method. Empty
         * where the compiler's library does not declare `Symbol.dispose`.
         */
        type DisposableOnNode = SymbolConstructor extends { readonly dispose: infer D extends symbol }
            ? { readonly [K in D]?: () => void }
            : {};
        /** An RGB colour; each channel is 0 to 255. */
        interface Color24 extends DisposableOnNode {
            /** The blue channel. */
            blue: number;
            /** The green channel. */
            green: number;
            /** The red channel. */
            red: number;
            readonly [qdxType]: "Color24";
        }
        /** A garden bed. */
        interface GardenBed extends DisposableOnNode {
            /** The bed's name. */
            readonly name: string;
            /** How many plants grow in it. */
            plants: number;
            readonly [qdxType]: "GardenBed";
        }
    }
}
export import App = globalThis.App;
export import Garden = globalThis.Garden;
export import View = globalThis.View;
export import QDX = globalThis.QDX;
